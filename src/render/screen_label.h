// Names from outside the game (a keyboard layout's key names, a pad's button
// names) as the main font can draw them.
#pragma once
#include <string>

// The pad's Start pauses as the pause key does; the kit names no pad button
// for it.
inline constexpr char kPadPauseButton[] = "START";

// `name` in capitals; any other character the font lacks, a UTF-8 one
// included, shows as one '?'.
std::string ScreenLabel(const char* name);
// What the player's own layout prints on the key the kit has bound to
// `action` now.
std::string BoundKeyLabel(int action);
