// Run files for the server's tests, made from the golden replays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/golden_table.h"

struct GoldenRunFile {
  GoldenRow row;
  std::vector<unsigned char> file;
};

// Every golden row and its run file, named `name`.
std::vector<GoldenRunFile> GoldenRunFiles(const std::string& name);

// The normal INSANE golden run cut after `frames` frames: a run abandoned
// there, different from every other length's. 1 to 46,988 frames.
std::vector<unsigned char> CutRun(int32_t frames, const std::string& name = "cut");

std::string Text(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> Bytes(const std::string& text);
