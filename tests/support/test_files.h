// Small pictures and sounds written fresh for each test run.
#pragma once
#include <cstdint>
#include <string>

#include "platform/common/bmp.h"

namespace window_test {

// A folder under the system's temporary folder, removed by RemoveTempFolder.
std::string MakeTempFolder();
void RemoveTempFolder(const std::string& folder);
// A file's bytes; "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// 12 x 12, on black: a white shaft along rows 5-6 (x 1..7), a red head
// (x 8..11, rows 3..8) pointing right, a green 2 x 2 mark top left.
Bitmap ArrowSprite();
Bitmap SolidSprite(int width, int height, uint32_t colour);

// A mono 16-bit WAV of a square wave lasting the given milliseconds.
bool WriteWav(const std::string& path, int milliseconds);
// A one-note standard MIDI file.
bool WriteMidi(const std::string& path);

}  // namespace window_test
