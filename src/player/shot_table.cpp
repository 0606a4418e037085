/*
 * Zeroes every field of the first n shot entries, with n capped at the table's size.
 */
#include "player/shot_table.h"

void ResetShots(int n) {
  if (n > kShotEntries) n = kShotEntries;
  for (ShotField field : kShotFields)
    for (int i = 0; i < n; i++) (shots.*field)[i] = 0;
}
