// The picture of a paused run, whether by its key or by the window losing
// the focus.
#pragma once

// Dims the frame drawn so far and puts PAUSED over it, with how to go on
// (naming the pause key bound now) or quit.
void DrawPauseOverlay();
