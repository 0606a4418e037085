// Mono 16-bit PCM WAV files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes the samples as a canonical 44-byte-header RIFF/WAVE file; false when
// the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);
