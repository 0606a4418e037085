// High scores, reached stages and best-run replays, one set per difficulty,
// in the save folder. Only regular files are read: anything else in a file's
// place reads as missing, with a line on stderr. A failed save says on stderr
// which file and why, and leaves the stored file, or the stored score and its
// replay, as they were. The saves are written off the game's thread, in the
// order they were made (save_writer.h); every read here waits for them.
#pragma once
#include <string>

void LoadScores();
void SaveReachedStage(int slot);
void SaveHiScoreAndReplay(int slot);
void LoadReplay(int slot);
// Whether the save folder holds any score, reached-stage or replay file, of
// any difficulty; false with no save folder.
bool AnySavedFiles();

// A replay file by its path, read as LoadReplay reads one: at most the
// buffer's size, and a short file leaves the rest of the buffer as it was.
// False when it is missing or not a regular file, and `why` says which.
bool LoadReplayFrom(const char* path, std::string* why = nullptr);
// Writes the whole buffer as a replay file, on the caller's thread once the
// saves before it are done; false on failure.
bool SaveReplayTo(const char* path);
