/*
 * Maps each case id to a deterministic case and filters cases by a text query. CaseAt splits the
 * id into a round and an index within the round: the first indices are stage-select cases over
 * every stage, difficulty and LANK choice, the rest are sessions, and the input style rotates with
 * both. DescribeCase prints a case; CaseFilter::Parse reads "key=value" items separated by commas,
 * and Takes then accepts only cases matching every key that was set.
 */
#include "soak_case.h"

#include <cstdlib>
#include <sstream>

#include "assets/title_layout.h"
#include "input_styles.h"
#include "soak_random.h"
#include "world/stage_data.h"

namespace {

constexpr int kSelectCases = kStageCount * kDifficultyCount * kLankChoiceCount;
constexpr int kSessionCases = 8;

bool IsLankChoice(long lank) {
  for (int choice : kLankChoices)
    if (lank == choice) return true;
  return false;
}

}  // namespace

int64_t CasesPerRound() { return kSelectCases + kSessionCases; }

SoakCase CaseAt(uint64_t soakSeed, int64_t id) {
  SoakCase c;
  c.id = id;
  // Each id gets its own seed, so a case replays alone from the soak seed and its id.
  c.seed = MixSeed(soakSeed, static_cast<uint64_t>(id));
  const int64_t round = id / CasesPerRound();
  const int i = static_cast<int>(id % CasesPerRound());
  // Over the rounds every case meets every style; within one round every
  // stage does too, while the style count shares no factor with 13.
  c.style = static_cast<int>((i + round) % InputStyleCount());
  if (i < kSelectCases) {
    c.kind = CaseKind::kSelect;
    // Stage varies fastest, then difficulty, then LANK: index kStageCount * kDifficultyCount + 2
    // is stage 3, difficulty 0, LANK kLankChoices[1].
    c.stage = i % kStageCount + 1;
    c.difficulty = i / kStageCount % kDifficultyCount;
    c.lank = kLankChoices[i / (kStageCount * kDifficultyCount)];
  } else {
    c.kind = CaseKind::kSession;
    // The sessions cycle through the difficulties in turn.
    c.difficulty = (i - kSelectCases) % kDifficultyCount;
  }
  return c;
}

const char* DifficultyName(int difficulty) {
  // Out-of-range difficulties print "?" instead of indexing past the names.
  return difficulty >= 0 && difficulty < kDifficultyCount ? kDifficultyNames[difficulty] : "?";
}

std::string DescribeCase(const SoakCase& c) {
  std::ostringstream out;
  if (c.kind == CaseKind::kSelect)
    out << "select stage " << c.stage << " " << DifficultyName(c.difficulty) << " LANK " << c.lank;
  else
    out << "session " << DifficultyName(c.difficulty);
  out << " style " << InputStyleAt(c.style).name;
  return out.str();
}

bool CaseFilter::Parse(const std::string& text, std::string& error) {
  std::stringstream in(text);
  std::string item;
  // Empty text yields no items and passes; an empty item between two commas fails, as no key
  // matches "".
  while (std::getline(in, item, ',')) {
    const size_t eq = item.find('=');
    const std::string key = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 10);
    // The whole value must parse, so "7x" is rejected; strtol's clamp on overflow falls outside
    // every range checked below.
    const bool numeric = !value.empty() && *end == '\0';
    if (key == "style" && FindInputStyle(value) >= 0) {
      style_ = FindInputStyle(value);
    } else if (key == "mode" && (value == "select" || value == "session")) {
      // 0 is stage select and 1 session, matching Takes.
      mode_ = value == "select" ? 0 : 1;
    } else if (key == "stage" && numeric && number >= 1 && number <= kStageCount) {
      stage_ = static_cast<int>(number);
    } else if (key == "difficulty" && numeric && number >= 0 && number < kDifficultyCount) {
      difficulty_ = static_cast<int>(number);
    } else if (key == "lank" && numeric && IsLankChoice(number)) {
      lank_ = static_cast<int>(number);
    } else {
      error = "cannot filter on \"" + item + "\"";
      return false;
    }
  }
  // A key given twice keeps its last value.
  return true;
}

bool CaseFilter::Takes(const SoakCase& c) const {
  const bool select = c.kind == CaseKind::kSelect;
  // Every field left at -1 matches any case.
  if (mode_ >= 0 && mode_ != (select ? 0 : 1)) return false;
  if (style_ >= 0 && style_ != c.style) return false;
  if (difficulty_ >= 0 && difficulty_ != c.difficulty) return false;
  // Stage and LANK name stage-select runs only.
  if ((stage_ >= 0 || lank_ >= 0) && !select) return false;
  if (stage_ >= 0 && stage_ != c.stage) return false;
  return lank_ < 0 || lank_ == c.lank;
}
