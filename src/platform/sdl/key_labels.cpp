// Key names as the player's keyboard layout prints them: the game reads
// physical keys, so a German layout's fire key is labelled Y.
#include <SDL.h>

#include <cstring>

#include "platform/common/button_labels.h"
#include "platform/common/key_names.h"
#include "platform/platform.h"
#include "platform/sdl/input_map.h"

namespace {

const char* Label(SDL_Scancode key, char (&buffer)[32]) {
  buffer[0] = '\0';
  if (key == SDL_SCANCODE_UNKNOWN) return buffer;
  const SDL_Keycode code = SDL_GetKeyFromScancode(key);
  const char* name = code != SDLK_UNKNOWN ? SDL_GetKeyName(code) : "";
  if (!name || !*name) name = SDL_GetScancodeName(key);
  std::strncpy(buffer, name ? name : "", sizeof buffer - 1);
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

}  // namespace

const char* KeyLabel(int padBit) {
  static char buffers[16][32];
  for (int i = 0; i < 16; i++)
    if (padBit == (1 << i)) return Label(sdl_backend::FirstKeyFor(padBit), buffers[i]);
  return "";
}

const char* ScanCodeLabel(int scanCode) {
  static char buffers[256][32];
  if (scanCode < 0 || scanCode >= 256) return "";
  return Label(sdl_backend::FromSetOne(scanCode), buffers[scanCode]);
}

// SDL's own names, as fixed in the shared table: a video driver renames a
// few keys once it starts (X11 calls Application Menu), and a settings file
// must read the same before and after. The new names are read too.
const char* ScanCodeName(int scanCode) { return platform_common::KeyNameOf(scanCode); }

int ScanCodeNamed(const char* name) {
  if (const int code = platform_common::KeyCodeNamed(name)) return code;
  return name && *name ? sdl_backend::ToSetOne(SDL_GetScancodeFromName(name)) : 0;
}

const char* ButtonLabel(int padBit) { return platform_common::ButtonName(padBit); }
