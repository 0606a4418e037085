// Start-up: the game's state reset, the command line, the window, and the
// folders the game reads its data from and keeps its saved files in.
#pragma once

// morvane [--window] [--save-dir FOLDER] [--help] [--version], or
// morvane --replay FILE [--difficulty D] [--stage-select S --lank L] to watch a run. Without a data
// folder or a window the game says why and ends with 1, having written nothing; a command line it
// cannot read ends it with 2; otherwise GameMain's result.
int LaunchGame(int argc, char** argv);
