// High scores, reached stages and best-run replays, one set per difficulty,
// in the save folder.
#pragma once

void LoadScores();
void SaveReachedStage(int slot);
void SaveHiScoreAndReplay(int slot);
void LoadReplay(int slot);

// A replay file by its path, read as LoadReplay reads one: at most the
// buffer's size, and a short file leaves the rest of the buffer as it was.
// False when the file cannot be opened.
bool LoadReplayFrom(const char* path);
// Writes the whole buffer as a replay file; false on failure.
bool SaveReplayTo(const char* path);
