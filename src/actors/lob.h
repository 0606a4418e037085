// Lobbed shells (the player's bomb, enemy grenades) show how high they are by
// their picture: the share of their range flown picks frames 2 to 5.
#pragma once
#include <cstdint>

inline int32_t LobFrame(int32_t flownPx, int32_t range, int32_t frame) {
  if (flownPx >= range * 4 / 5) return 5;
  if (flownPx >= range * 3 / 5) return 4;
  if (flownPx >= range * 2 / 5) return 3;
  if (flownPx >= range / 5) return 2;
  return frame;
}
