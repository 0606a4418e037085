#pragma once

// Start-up and the scene loop; the program's result. Starts from the game's
// state as ResetGameState leaves it.
int GameMain();

// The window's title, set before the window opens so it never shows blank.
inline constexpr char kWindowTitle[] = "MORVANE";
