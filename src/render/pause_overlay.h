// The pictures of a paused run.
#pragma once

// Dims the frame drawn so far and puts PAUSED over it, with how to go on.
void DrawPauseOverlay();
// PAUSED alone over the undimmed frame: the run waits for the window's focus,
// which no key brings back.
void DrawUnfocusedOverlay();
