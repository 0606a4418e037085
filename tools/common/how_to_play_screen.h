// Knows the HOW TO PLAY page among the texts a frame drew, for the tools and
// tests that play the menu as a player would.
#pragma once
#include <algorithm>
#include <vector>

#include "assets/how_to_play_layout.h"
#include "common/screen_text.h"

inline bool ShowsHowToPlay(const std::vector<ScreenText>& texts) {
  const ScreenText heading{kHowToPlayHeadingX, kHowToPlayHeadingY, kHowToPlayHeading};
  return std::find(texts.begin(), texts.end(), heading) != texts.end();
}
