// Where the shots, bullets, blasts and explosion particles sit on their
// sheets: the game cuts them from there and the picture generator paints
// them there.
#pragma once

// A run of frames: frame f sits at (x + dx f, y + dy f).
struct FrameRun {
  int frames, x, y, w, h, dx, dy;
  constexpr int X(int f) const { return x + dx * f; }
  constexpr int Y(int f) const { return y + dy * f; }
};

// The shot sheet. The bomb's shell and the grenade fly from the gun shot's
// first picture before their own frames 1..5 begin.
inline constexpr FrameRun kGunShotRun = {8, 0, 0, 32, 32, 32, 0};
inline constexpr FrameRun kTargetMarkRun = {1, 100, 46, 30, 30, 0, 0};
inline constexpr FrameRun kShellRun = {5, 100, 34, 9, 10, 11, 0};
inline constexpr FrameRun kBombBlastRun = {4, 1, 88, 103, 103, 105, 0};
inline constexpr FrameRun kGrenadeRun = {5, 100, 194, 9, 10, 11, 0};
inline constexpr FrameRun kGrenadeBlastRun = {4, 1, 248, 103, 103, 105, 0};

// The bullet sheet: one row of 16 x 16 frames per kind. Kinds 5 and 6 fly
// with larger pictures, two cuts taken in turn for frames 1..4; their waiting
// frame 0 stays in the row.
inline constexpr int kBulletKinds = 8;
constexpr FrameRun BulletRow(int kind) { return {8, 0, 16 * kind, 16, 16, 16, 0}; }
inline constexpr FrameRun kBigBulletFiveRun = {2, 15, 81, 31, 31, 32, 0};
inline constexpr FrameRun kBigBulletSixRun = {2, 96, 1, 31, 31, 0, 32};
// The large run a kind's frame is cut from, or none when it stays in its row.
constexpr const FrameRun* LargeBulletRun(int kind, int frame) {
  if (frame < 1 || frame > 4) return nullptr;
  return kind == 5 ? &kBigBulletFiveRun : kind == 6 ? &kBigBulletSixRun : nullptr;
}

// The explosion sheet: one run per particle type.
inline constexpr FrameRun kExplosionRuns[4] = {{6, 0, 0, 60, 60, 60, 0},
                                               {6, 0, 60, 40, 40, 40, 0},
                                               {8, 0, 100, 30, 30, 30, 0},
                                               {5, 0, 130, 20, 20, 20, 0}};
