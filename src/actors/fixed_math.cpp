#include "actors/fixed_math.h"

int32_t SinTable[kFullTurn];
int32_t CosTable[kFullTurn];

namespace {
// Fixed rather than computed, so no C runtime's sin can move a heading.
constexpr int32_t kSines[kFullTurn] = {
#include "actors/sine_table.inc"
};
}  // namespace

void BuildTrigTables() {
  // Cosine is sine a quarter turn on, as the library's tables were.
  for (int i = 0; i < kFullTurn; i++) {
    SinTable[i] = kSines[i];
    CosTable[i] = kSines[(i + kQuarterTurn) % kFullTurn];
  }
}
