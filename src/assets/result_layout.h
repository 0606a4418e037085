// Where the game over and ending screens put their texts: the screens draw
// them there and the picture generator darkens plates behind them.
#pragma once

// The score block both screens end on: labels, numbers (units digit in cell
// kResultNumberLast) and the caption under them.
inline constexpr int kResultLabelX = 120, kResultNumberX = 228, kResultNumberLast = 10;
inline constexpr int kResultHiScoreY = 0, kResultScoreY = 144;
inline constexpr int kResultCaptionX = 200, kResultCaptionY = 288;
// Shown under the score when the run set its difficulty's record.
inline constexpr const char* kNewRecordText = "NEW HI-SCORE";
inline constexpr int kNewRecordX = 228, kNewRecordY = 168;

// The ending's closing lines, before the score block.
inline constexpr int kEndingTextX = 200, kEndingCompletedY = 144;
inline constexpr int kEndingCreditY = 288, kEndingCreditStep = 36;
