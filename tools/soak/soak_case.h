// The soak's cases, numbered from 0. Each round holds stage-select runs of
// every stage, difficulty and LANK 0, 50 and 100, then sessions of the whole
// program from the title menu; the style of input turns with the round.
#pragma once
#include <cstdint>
#include <string>

#include "world/game_state.h"

// The LANKs a round plays by stage select: the lowest, the middle and the top.
constexpr int kLankChoiceCount = 3;
inline constexpr int kLankChoices[kLankChoiceCount] = {0, kMaxSelectRank / 2, kMaxSelectRank};

enum class CaseKind { kSelect, kSession };

struct SoakCase {
  int64_t id = 0;
  uint64_t seed = 0;  // the case's own, from the soak's seed and the id
  CaseKind kind = CaseKind::kSelect;
  int style = 0;
  int stage = 1, difficulty = 0, lank = 0;  // a session starts on `difficulty`
};

int64_t CasesPerRound();
SoakCase CaseAt(uint64_t soakSeed, int64_t id);
// "select stage 7 NORMAL LANK 50 style walls", "session NORMAL style mix".
std::string DescribeCase(const SoakCase& c);
const char* DifficultyName(int difficulty);

// A filter such as "style=walls,stage=7,difficulty=2,lank=50,mode=select";
// the empty filter takes every case.
class CaseFilter {
 public:
  // False, with the reason, when the text is malformed.
  bool Parse(const std::string& text, std::string& error);
  bool Takes(const SoakCase& c) const;

 private:
  int style_ = -1, stage_ = -1, difficulty_ = -1, lank_ = -1, mode_ = -1;
};
