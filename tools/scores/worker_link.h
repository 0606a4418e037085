// The messages between the server and its verify workers: a 4-byte
// little-endian length, then that many bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "verdict.h"

bool SendMessage(int fd, const std::vector<unsigned char>& bytes);
// False at the end of the stream, on an error, or when `deadlineMs` (a
// steady-clock time in ms, or 0 for none) passes first.
bool ReceiveMessage(int fd, std::vector<unsigned char>& bytes, int64_t deadlineMs);
int64_t SteadyMs();

std::vector<unsigned char> VerdictMessage(const Verdict& verdict);
bool ReadVerdictMessage(const std::vector<unsigned char>& bytes, Verdict& verdict);
