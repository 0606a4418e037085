// Pictures cut into sprite tables at start-up, and the music with its sound bank.
#pragma once

// The picture every screen needs; a data folder without it is no data folder.
inline constexpr char kFontPicture[] = "font.bmp";

void LoadAssets();
// Switches the music (0 title, 1 and 2 stages, 3 ending) and reloads the effects.
void SelectMusic(int id);
