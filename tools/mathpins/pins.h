// Every floating-point result the game uses, pinned (its own atan, its
// compiled-in tables, sqrt): the truncated results, over every argument for
// the trig tables, and for headings and roots at the arguments where a
// maths library that rounds differently would show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "actors/fixed_math.h"

// One table row: a kind, its two arguments, the result this build gives.
struct Pin {
  std::string kind;
  int64_t a = 0, b = 0;
  int64_t value = 0;
};

// The result of one row's call (or digest) on this build; false for a kind
// this program does not know.
bool Evaluate(const std::string& kind, int64_t a, int64_t b, int64_t& value);

// The rows of a fresh table, found with this build's library: the headings
// closest to each step of the arctangent among every pair of world offsets.
std::vector<Pin> GeneratePins();

// "kind a b value" lines; '#' starts a comment.
std::string FormatPins(const std::vector<Pin>& pins);
bool ParsePins(const std::string& text, std::vector<Pin>& pins, std::string& why);

// The trig tables as the C library computes them, the way the game once
// built them: the source of src/actors/sine_table.inc.
void LibraryTrigTables(int32_t (&sines)[kFullTurn], int32_t (&cosines)[kFullTurn]);
// The text of src/actors/sine_table.inc from this build's library.
std::string FormatSineTable();
