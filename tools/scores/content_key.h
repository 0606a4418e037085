// What makes two submissions the same run: the run itself, header and
// frames, without the name, so a run sent again under another name is still
// the one run, kept with its first name.
#pragma once
#include <string>

#include "frame/run_file.h"

// SHA-256 of the run's file with no name, in hex.
std::string ContentKey(const RunFile& run);
