// The picture of a run paused by its key.
#pragma once

// Dims the frame drawn so far and puts PAUSED over it, with how to go on.
void DrawPauseOverlay();
