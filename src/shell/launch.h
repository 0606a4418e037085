// What happens before the window opens: the game's state reset, the command
// line, and the folders the game reads its data from and keeps its saved files in.
#pragma once

// morvane [--window] [--save-dir FOLDER]. Without a data folder the game says where it
// looked and ends with 1, having written nothing; otherwise GameMain's result.
int LaunchGame(int argc, char** argv);
