// Where the stage-clear bonus screen puts its texts: the run draws them there
// and the picture generator darkens plates behind them.
#pragma once

inline constexpr int kBonusLeftX = 100;
// Each figure's label, and the figure under it with its units digit in cell
// kBonusFigureLast.
inline constexpr int kBonusEnergyLabelY = 80, kBonusEnergyY = 96;
inline constexpr int kBonusMultiplierLabelY = 128, kBonusMultiplierY = 160;
inline constexpr int kBonusFigureLast = 10;
// "BONUS", then the sum on one row: energy * multiplier = product.
inline constexpr int kBonusSumLabelY = 192, kBonusSumY = 208;
inline constexpr int kBonusSumEnergyX = 172, kBonusSumEnergyLast = 5;
inline constexpr int kBonusTimesX = 256;
inline constexpr int kBonusSumMultiplierX = 268, kBonusSumMultiplierLast = 3;
inline constexpr int kBonusEqualsX = 328;
inline constexpr int kBonusProductX = 352, kBonusProductLast = 10;
inline constexpr int kBonusClearY = 400;
