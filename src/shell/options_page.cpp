// The OPTIONS page: volumes, the screen to start in and the key for each
// action, kept in the settings file when the page is left.
#include <string>

#include "assets/sprites.h"
#include "frame/frame.h"
#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "render/text.h"
#include "saves/settings_file.h"
#include "shell/menu_keys.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

enum Row {
  kRowMusic,
  kRowEffects,
  kRowScreen,
  kRowFirstKey,
  kRowFirstButton = kRowFirstKey + kActionCount,
  kRowDefaults = kRowFirstButton + kButtonActionCount,
  kRowBack,
  kRowCount
};

constexpr int kHeadingY = 40, kHeadingScale = 2;
constexpr int kRowsY = 100, kRowStep = 20;
constexpr int kCursorX = 84, kNameX = 100, kValueX = 340;
constexpr int kNoteY = 420, kNoteStep = 16;
// The background dimmed so the rows read clearly over its frames.
constexpr int kBackgroundKeep = 80;
constexpr int kFirstGlyph = 32, kLastGlyph = 95;

struct Page {
  // Each change is made here, bindings by their rules, and put in force.
  Settings s = SettingsInForce();
  int row = 0;
  int32_t lastBits = 0;
  bool capturing = false;
  bool keyWasDown[256] = {};
};

// What the font can draw: capitals, digits and signs; '?' for the rest.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < kFirstGlyph || c > kLastGlyph) c = '?';
  }
  return text;
}

std::string RowName(int row) {
  if (row == kRowMusic) return "MUSIC";
  if (row == kRowEffects) return "EFFECTS";
  if (row == kRowScreen) return "SCREEN";
  if (row == kRowDefaults) return "DEFAULTS";
  if (row == kRowBack) return "BACK";
  if (row >= kRowFirstButton)
    return "PAD " + Printable(kActionNames[kFirstButtonAction + row - kRowFirstButton]);
  return Printable(kActionNames[row - kRowFirstKey]);
}

std::string RowValue(const Page& p, int row) {
  if (row == kRowMusic) return std::to_string(p.s.musicVolume);
  if (row == kRowEffects) return std::to_string(p.s.effectsVolume);
  if (row == kRowScreen) return p.s.fullScreen ? "FULL" : "WINDOW";
  if (row >= kRowFirstKey && row < kRowFirstButton) {
    if (p.capturing && row == p.row) return "PRESS A KEY";
    return Printable(ScanCodeLabel(p.s.bindings.keys[row - kRowFirstKey]));
  }
  if (row >= kRowFirstButton && row < kRowDefaults)
    return Printable(
        PadButtonName(p.s.bindings.button(kFirstButtonAction + row - kRowFirstButton)));
  return "";
}

void Blip() { PlaySound(gs.sndHit, 1, 1); }

void Step(int32_t& volume, int by) {
  const int32_t next = volume + by;
  if (next >= 0 && next <= kFullVolume) volume = next;
}

// Left and right: -1 and +1.
void Change(Page& p, int by) {
  if (p.row == kRowMusic) Step(p.s.musicVolume, by);
  if (p.row == kRowEffects) Step(p.s.effectsVolume, by);
  if (p.row == kRowScreen) p.s.fullScreen = !p.s.fullScreen;
  if (p.row >= kRowFirstButton && p.row < kRowDefaults) {
    const int action = kFirstButtonAction + p.row - kRowFirstButton;
    BindButton(p.s.bindings, action,
               (p.s.bindings.button(action) + by + kButtonCount) % kButtonCount);
  }
  PutInForce(p.s);
  Blip();  // after the change, so it sounds at the new effects level
}

void NoteKeysDown(Page& p) {
  for (int code = 0; code < 256; code++) p.keyWasDown[code] = IsKeyDown(code) != 0;
}

// The first key to go down binds the row's action; Esc leaves it as it was,
// and a key the game keeps for itself is passed over.
void Capture(Page& p) {
  for (int code = 1; code < 256; code++) {
    const bool down = IsKeyDown(code) != 0;
    const bool pressed = down && !p.keyWasDown[code];
    p.keyWasDown[code] = down;
    if (!pressed) continue;
    if (code == kKeyEsc) {
      p.capturing = false;
    } else if (KeyBindable(code)) {
      BindKey(p.s.bindings, p.row - kRowFirstKey, code);
      PutInForce(p.s);
      p.capturing = false;
    }
    if (!p.capturing) break;
  }
  // The key just bound is held: it acts once released and pressed again.
  if (!p.capturing) p.lastBits = PollMenuPad();
}

// True once BACK is chosen.
bool Choose(Page& p) {
  if (p.row == kRowBack) return true;
  if (p.row == kRowDefaults) {
    p.s = DefaultSettings();
    PutInForce(p.s);
    Blip();
  } else if (p.row >= kRowFirstKey && p.row < kRowFirstButton) {
    p.capturing = true;
    NoteKeysDown(p);
  } else {
    Change(p, 1);
  }
  return false;
}

// True once the page is to be left.
bool Respond(Page& p) {
  const int32_t bits = PollMenuPad();
  const int32_t pressed = bits & ~p.lastBits;
  p.lastBits = bits;
  if (pressed & kPadUp) p.row = (p.row + kRowCount - 1) % kRowCount;
  if (pressed & kPadDown) p.row = (p.row + 1) % kRowCount;
  if (pressed & (kPadUp | kPadDown)) Blip();
  if (pressed & kPadLeft) Change(p, -1);
  if (pressed & kPadRight) Change(p, 1);
  return (pressed & kPadFire) && Choose(p);
}

void Draw(const Page& p) {
  DrawImageRotated(320, 240, 1.0, 0.0, titleBackground, 1, 0);
  DimScreen(kBackgroundKeep);
  DrawTextScaled(320 - kTextCellPx * kHeadingScale * 7 / 2, kHeadingY, "OPTIONS", kHeadingScale);
  for (int r = 0; r < kRowCount; r++) {
    const int y = kRowsY + kRowStep * r;
    DrawText(kNameX, y, RowName(r).c_str());
    DrawText(kValueX, y, RowValue(p, r).c_str());
  }
  DrawText(kCursorX, kRowsY + kRowStep * p.row, ">");
  const char* note = p.capturing           ? "ESC KEEPS THE KEY AS IT WAS"
                     : p.row == kRowScreen ? "THE SCREEN CHANGES AT THE NEXT START"
                                           : "ESC OR BACK RETURNS TO THE TITLE";
  DrawText(kNameX, kNoteY, note);
  if (p.row >= kRowFirstKey && p.row < kRowFirstButton && !p.capturing)
    DrawText(kNameX, kNoteY + kNoteStep, "FIRE, THEN PRESS THE NEW KEY");
}

}  // namespace

void OptionsPage() {
  Page p;
  // The press that opened the page is no press here.
  p.lastBits = PollMenuPad();
  bool escWasDown = IsKeyDown(kKeyEsc) != 0;
  for (;;) {
    if (gs.windowClosing) break;
    const bool escDown = IsKeyDown(kKeyEsc) != 0;
    const bool escPressed = escDown && !escWasDown;
    escWasDown = escDown;
    if (p.capturing) {
      Capture(p);
    } else if (escPressed || Respond(p)) {
      break;
    }
    Draw(p);
    EndFrame();
  }
  // Esc back here is no Esc on the title, which would end the game.
  while (IsKeyDown(kKeyEsc) && !gs.windowClosing) {
    Draw(p);
    EndFrame();
  }
  SaveSettings();
  LatchHeldKeys();
}
