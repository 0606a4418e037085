#pragma once

// Draws one frame of a run: the play field and HUD, or the bonus screen.
void DrawFrame();
