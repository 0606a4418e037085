// A failed save told in the game as well, to a player who may never see
// stderr: one line on the screen for a few seconds (frame/notice.h).
#pragma once
#include <string>

// "could not save WHAT: WHY"; WHAT is short, a file's name without its folder.
void ShowSaveFailure(const std::string& what, const std::string& why);
