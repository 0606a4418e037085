// Names from outside the game (a keyboard layout's key names, a pad's button
// names) as the main font can draw them.
#pragma once
#include <string>

// `name` in capitals; any other character the font lacks, a UTF-8 one
// included, shows as one '?'.
std::string ScreenLabel(const char* name);
