#include <cstring>
#include <string>
#include <vector>

#include "assets/how_to_play_layout.h"
#include "assets/sprites.h"
#include "frame/frame.h"
#include "frame/theatre_keys.h"
#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "render/screen_label.h"
#include "render/text.h"
#include "shell/menu_keys.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

// The title picture stays faintly behind the page.
constexpr int kBackdropKeep = 60;
constexpr char kNone[] = "-";
// The pad's B and Back leave the page as fire does.
constexpr int kPadBackButtons = kPadSpecial | kPadQ;

struct ActionRow {
  const char* action;
  std::string keys, pad;
};

// The labels of `names` that exist, as the font draws them, between slashes.
std::string Joined(const std::vector<const char*>& names) {
  std::string out;
  for (const char* name : names) {
    if (name == nullptr || *name == '\0') continue;
    if (!out.empty()) out += '/';
    out += ScreenLabel(name);
  }
  return out.empty() ? kNone : out;
}

// The bomb key and every other key a run takes for it, in bit order.
std::vector<const char*> BombLabels(const char* (*label)(int)) {
  std::vector<const char*> names;
  for (int bit = kPadSpecial; bit <= kPadW; bit <<= 1) names.push_back(label(bit));
  return names;
}

// Read from the kit as the page opens: the bindings in use, by the player's
// own layout's names.
std::vector<ActionRow> ActionRows() {
  const Bindings& bound = BindingsInUse();
  return {
      {"MOVE UP", Joined({KeyLabel(kPadUp)}), Joined({ButtonLabel(kPadUp)})},
      {"MOVE DOWN", Joined({KeyLabel(kPadDown)}), Joined({ButtonLabel(kPadDown)})},
      {"MOVE LEFT", Joined({KeyLabel(kPadLeft)}), Joined({ButtonLabel(kPadLeft)})},
      {"MOVE RIGHT", Joined({KeyLabel(kPadRight)}), Joined({ButtonLabel(kPadRight)})},
      {"FIRE", Joined({KeyLabel(kPadFire)}), Joined({ButtonLabel(kPadFire)})},
      {"BOMB", Joined(BombLabels(KeyLabel)), Joined(BombLabels(ButtonLabel))},
      {"FAST FORWARD", Joined({ScanCodeLabel(bound.keys[kActionFastForward])}) + " HELD", kNone},
      {"PAUSE", Joined({ScanCodeLabel(bound.keys[kActionPause])}), kPadPauseButton},
      {"LEAVE THE RUN", Joined({ScanCodeLabel(kKeySpace)}), kNone},
      {"QUIT THE GAME", Joined({ScanCodeLabel(kKeyEsc)}), kNone},
      {"MENU: CHOOSE",
       Joined({KeyLabel(kPadFire), ScanCodeLabel(kKeyReturn), ScanCodeLabel(kKeyPadEnter)}),
       Joined({ButtonLabel(kPadFire)})},
  };
}

struct WatchRow {
  std::string keys;
  std::string what;
};

std::string KeyPair(int first, int second) {
  return Joined({ScanCodeLabel(first)}) + "/" + Joined({ScanCodeLabel(second)});
}

// The keys a watcher has over a replay, the pause key as bound now.
std::vector<WatchRow> WatchRows() {
  const Bindings& bound = BindingsInUse();
  const std::string shortSeek = std::to_string(kShortSeekSeconds) + " S";
  const std::string longSeek = std::to_string(kLongSeekSeconds / 60) + " MIN";
  return {
      {Joined({ScanCodeLabel(bound.keys[kActionPause])}), "PAUSE, GO ON"},
      {KeyPair(kTheatreKeyBack, kTheatreKeyOn), shortSeek + " BACK/ON; PAUSED, A FRAME"},
      {KeyPair(kTheatreKeyLongBack, kTheatreKeyLongOn), longSeek + " BACK/ON"},
      {KeyPair(kTheatreKeyStageBack, kTheatreKeyStageOn), "A STAGE'S START BACK/ON"},
      {KeyPair(kTheatreKeyFirst, kTheatreKeyLast), "THE RUN'S START/END"},
      {KeyPair(kTheatreKeySlower, kTheatreKeyFaster), "SLOWER/FASTER: 1/4 TO 8X"},
  };
}

// The fast forward key's line is said only while that key is a bomb key too.
std::vector<std::string> Notes() {
  std::vector<std::string> notes = {
      "ENERGY: THE GAUGE RUNS DOWN ALL THE TIME; EMPTY,",
      "IT COSTS A TANK. ITEMS REFILL IT, AND WHAT IS LEFT",
      "AT A STAGE CLEAR PAYS A BONUS.",
      "BOMB: HOLD TO CHARGE, THE SIGHT MOVES OUT AND THE",
      "TANK SLOWS; LET GO TO THROW. A TAP THROWS NOTHING.",
      "FAST FORWARD PLAYS FASTER; THE RUN STAYS THE SAME.",
  };
  // A run folds every bomb key into the bomb, the default Q included.
  const Bindings& bound = BindingsInUse();
  const int fastForwardKey = bound.keys[kActionFastForward];
  if (KeyPadBits(bound, fastForwardKey) & kPadBombBits)
    notes.push_back("IN A RUN " + Joined({ScanCodeLabel(fastForwardKey)}) +
                    " (FAST FORWARD) ALSO CHARGES THE BOMB.");
  notes.emplace_back("LANK, ON STAGE SELECT: MORE LANK, TOUGHER ENEMIES.");
  return notes;
}

std::string LeaveLine() {
  return Joined({KeyLabel(kPadFire), ScanCodeLabel(kKeyReturn), ScanCodeLabel(kKeyEsc)}) +
         " OR PAD " +
         Joined({ButtonLabel(kPadFire), ButtonLabel(kPadSpecial), ButtonLabel(kPadQ)}) + ": BACK";
}

void DrawCell(int x, int y, const std::string& text, int chars) {
  DrawText(x, y, text.substr(0, static_cast<size_t>(chars)).c_str());
}

void DrawPage(const std::vector<ActionRow>& rows, const std::vector<WatchRow>& watchRows,
              const std::vector<std::string>& notes, const std::string& leave) {
  DrawImageRotated(320, 240, 1.0, 0.0, titleBackground, 1, 0);
  DimScreen(kBackdropKeep);
  DrawText(kHowToPlayHeadingX, kHowToPlayHeadingY, kHowToPlayHeading);
  DrawText2(kActionColumnX, kColumnHeadsY, "ACTION");
  DrawText2(kKeyColumnX, kColumnHeadsY, "KEY");
  DrawText2(kPadColumnX, kColumnHeadsY, "PAD");
  int y = kActionRowsY;
  for (const ActionRow& row : rows) {
    DrawCell(kActionColumnX, y, row.action, kActionColumnChars);
    DrawCell(kKeyColumnX, y, row.keys, kKeyColumnChars);
    DrawCell(kPadColumnX, y, row.pad, kPadColumnChars);
    y += kActionRowStep;
  }
  DrawText2(kWatchKeyX, kWatchHeadingY, kWatchHeading);
  y = kWatchRowsY;
  for (const WatchRow& row : watchRows) {
    DrawCell(kWatchKeyX, y, row.keys, kWatchKeyChars);
    DrawCell(kWatchWhatX, y, row.what, kWatchWhatChars);
    y += kWatchRowStep;
  }
  y = kNotesY;
  for (const std::string& note : notes) {
    DrawCell(kNotesX, y, note, kNoteChars);
    y += kNoteStep;
  }
  DrawText(320 - kTextCellPx * static_cast<int>(leave.size()) / 2, kLeaveLineY, leave.c_str());
}

}  // namespace

void HowToPlayPage() {
  const std::vector<ActionRow> rows = ActionRows();
  const std::vector<WatchRow> watchRows = WatchRows();
  const std::vector<std::string> notes = Notes();
  const std::string leave = LeaveLine();
  // Keys already down as the page opens are no press: fire and the
  // directions keep their latches, the others start latched.
  int32_t heldBack = (PollMenuPad() & kPadBackButtons) ? 1 : 0;
  bool escLatched = IsKeyDown(kKeyEsc) != 0, escPressed = false;
  for (;;) {
    gs.padBits = PollMenuPad();
    ClearReleasedLatches();
    if (!(gs.padBits & kPadBackButtons)) heldBack = 0;
    if (gs.windowClosing) return;
    const bool escDown = IsKeyDown(kKeyEsc) != 0;
    if (escDown && !escLatched) escPressed = true;
    if (!escDown) {
      escLatched = false;
      if (escPressed) return;
    }
    if (Pressed(kPadFire, gs.heldFire) || Pressed(kPadBackButtons, heldBack)) return;
    DrawPage(rows, watchRows, notes, leave);
    EndFrame();
  }
}
