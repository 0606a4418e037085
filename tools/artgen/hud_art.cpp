// The HUD panel at screen x 480..640: display windows round where the game
// draws its numbers, a see-through slot for the energy gauge and the radar's
// frame, each with its label standing clear above it.
#include <algorithm>

#include "assets/font_sheet.h"
#include "assets/hud_layout.h"
#include "panel_kit.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"
#include "text_paint.h"
#include "world/game_state.h"

namespace {

constexpr int kLeft = kPanel.x;  // the picture's left edge on screen

// Screen rectangles the game draws into.
struct Slot {
  int x0, y0, x1, y1;
};
// A number's cells, a glyph wide each.
constexpr Slot Cells(const NumberSlot& n) {
  return {n.x, n.y, n.x + kGlyphSize * (n.last + 1), n.y + kGlyphSize};
}
const Slot kHiScore = Cells(kHiScoreSlot);
const Slot kScore = Cells(kScoreSlot);
const Slot kStage = Cells(kStageSlot);
const Slot kTanks = Cells(kTanksSlot);
const Slot kGauge = {kGaugeLeft, kGaugeMidY - kEmptyGauge.h / 2, kGaugeLeft + kEmptyGauge.w,
                     kGaugeMidY + kEmptyGauge.h / 2};
// The whole world scaled down, and the marks' one-pixel arms past its far edges.
const Slot kRadar = {kRadarLeft, kRadarTop, kRadarLeft + kWorldWidth / kRadarScale + 1,
                     kRadarTop + kWorldHeight / kRadarScale + 1};

// The number windows stack in one column as wide as the widest number, a
// slim bezel round the cells so that the labels between them keep clear.
constexpr int kNumberBezel = 2, kPad = 2;
const int kColumnX0 = std::min({kHiScore.x0, kScore.x0, kStage.x0, kTanks.x0}) - kPad;
const int kColumnX1 = std::max({kHiScore.x1, kScore.x1, kStage.x1, kTanks.x1}) + kPad;

// Rows of bare panel between a label's shadow and the window it names.
constexpr int kLabelClear = 3;

const TextStyle kLabelText = kAmberText;

void Display(Canvas& cv, const char* label, Slot s, bool seeThrough, int bezel) {
  Window(cv, s.x0 - kLeft, s.y0, s.x1 - kLeft, s.y1, seeThrough, bezel);
  PaintLabel(cv, kColumnX0 - kLeft, s.y0 - bezel - kLabelClear - 1 - kLabelRows, label, kLabelText);
}

void NumberDisplay(Canvas& cv, const char* label, const Slot& cells) {
  Display(cv, label, {kColumnX0, cells.y0, kColumnX1, cells.y1}, false, kNumberBezel);
}

void RadarGrid(Canvas& cv) {
  for (int y = kRadar.y0; y < kRadar.y1; y++)
    for (int x = kRadar.x0; x < kRadar.x1; x++) {
      const int gx = (x - kRadar.x0), gy = (y - kRadar.y0);
      Rgb c = {6, 22, 14};
      // One grid line per stage tile (12 pixels here).
      if (gx % 12 == 0 || gy % 12 == 0) c = {14, 52, 30};
      cv.Set(x - kLeft, y, c);
    }
}

}  // namespace

Bitmap DrawFramePicture() {
  Canvas cv(kPanel.w, kPanel.h);
  MetalPanel(cv, 0, 0, kPanel.w, kPanel.h, Rgb{58, 66, 80}, 901);
  // A heavy rail along the play field's edge.
  MetalPanel(cv, 0, 0, 6, kPanel.h, Rgb{90, 98, 112}, 902);
  for (int y = 10; y < kPanel.h; y += 40)
    Rivets(cv, {{3, static_cast<double>(y)}}, Rgb{120, 130, 146});
  // Emblem at the top.
  MetalPanel(cv, 14, 12, 152, 58, Rgb{40, 46, 58}, 903);
  PaintText(cv, 40, 20, "MORVANE", kSteelText);
  for (int x = 22; x < 144; x++)
    for (int y = 38; y < 44; y++) {
      Rgb c = (x / 4) % 2 ? Rgb{190, 40, 30} : Rgb{150, 26, 20};
      cv.Set(x, y, y == 38 ? c * 1.4 : y == 43 ? c * 0.5 : c);
    }

  NumberDisplay(cv, "HI-SCORE", kHiScore);
  NumberDisplay(cv, "SCORE", kScore);
  NumberDisplay(cv, "STAGE", kStage);
  NumberDisplay(cv, "TANKS", kTanks);
  Display(cv, "ENERGY", kGauge, true, 3);
  Display(cv, "RADAR", kRadar, false, 3);
  RadarGrid(cv);

  Sheet sheet(kPanel.w, kPanel.h);
  sheet.Blit(cv, 0, 0);
  return sheet.Image();
}
