// A high score and the replay of the run that set it, replaced together or
// not at all. While the new score is put in place the old replay is kept
// under a second name, <replay>.old, and put back if the score cannot follow;
// the score's rename is the one step that makes the new pair the stored one.
#pragma once
#include <string>
#include <vector>

struct SaveFailure {
  std::string path, why;
};

// Puts the new pair in place of the stored one, first settling what a crash
// may have left. False, with the file whose step failed and why, when the
// stored pair stays as it was.
bool ReplaceRecordPair(const std::string& scorePath, const std::string& replayPath,
                       const std::string& scoreText, const std::vector<unsigned char>& replay,
                       SaveFailure& failure);

// After a crash part way through a replacement: an old replay still kept
// goes back in place while the new score never arrived (its temporary is
// still there), and goes for good once it did. False, with why, when what
// lies at the second name cannot be dealt with.
bool SettleRecordPair(const std::string& scorePath, const std::string& replayPath,
                      std::string& why);
