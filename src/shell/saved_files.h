// High scores, reached stages and best-run replays, one set per difficulty,
// in the save folder.
#pragma once

void LoadScores();
void SaveReachedStage(int slot);
void SaveHiScoreAndReplay(int slot);
void LoadReplay(int slot);
