// The title-menu input that starts a chosen run, one pad value per menu frame.
#pragma once
#include <vector>

// From a fresh start (NORMAL chosen): normal play on `difficulty`, or, with
// `stageSelect` above 0, stage select from that stage with the given LANK
// (the stage must have been reached). `firstStart`: the program opens on the
// HOW TO PLAY page, which fire leaves first.
std::vector<int> MenuScript(int difficulty, int stageSelect, int lank, bool firstStart);
