// Where every enemy and turret picture sits on the enemy and boss sheets:
// the game cuts them from there and the picture generator paints them there.
#pragma once

// Frames of one kind: frame f sits at (x + dx f, y + dy f).
struct KindCut {
  int kind, frames, x, y, w, h, dx, dy;
};

inline constexpr KindCut kEnemyCuts[] = {
    {1, 1, 8, 13, 42, 37, 0, 0},       {2, 1, 345, 6, 75, 51, 0, 0},
    {3, 1, 1, 69, 64, 55, 0, 0},       {4, 1, 77, 1, 126, 91, 0, 0},
    {5, 4, 275, 1, 68, 81, 0, 83},     {6, 1, 205, 22, 53, 50, 0, 0},
    {7, 1, 76, 108, 131, 94, 0, 0},    {8, 1, 210, 77, 54, 45, 0, 0},
    {9, 1, 210, 152, 48, 52, 0, 0},    {10, 1, 202, 204, 67, 78, 0, 0},
    {11, 1, 2, 250, 95, 79, 0, 0},     {12, 1, 106, 288, 124, 92, 0, 0},
    {13, 4, 106, 416, 48, 56, 49, 0},  {14, 4, 442, 1, 68, 81, 0, 83},
    {15, 1, 311, 409, 108, 102, 0, 0},
};

inline constexpr KindCut kBossCuts[] = {{16, 2, 1, 1, 158, 238, 159, 0}};

// Turret kinds 10 and 11 come from the boss sheet, the rest from the enemy sheet.
inline constexpr KindCut kTurretCuts[] = {
    {1, 1, 4, 142, 59, 35, 0, 0},   {2, 1, 205, 1, 21, 19, 0, 0},  {3, 1, 76, 234, 15, 15, 0, 0},
    {4, 1, 76, 234, 15, 15, 0, 0},  {5, 1, 76, 203, 62, 30, 0, 0}, {6, 1, 210, 121, 48, 32, 0, 0},
    {7, 1, 2, 228, 34, 21, 0, 0},   {8, 1, 2, 228, 34, 21, 0, 0},  {9, 1, 59, 381, 140, 34, 0, 0},
    {10, 1, 319, 60, 95, 58, 0, 0}, {11, 1, 319, 1, 95, 58, 0, 0}, {12, 1, 201, 381, 20, 16, 0, 0},
};
