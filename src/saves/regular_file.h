// Reading a saved file only when it is a regular file. The open never waits:
// a FIFO in a file's place would otherwise block until a writer came, and a
// folder, device or socket would read as something it is not. What is read
// is the very file that was checked, not one put in its place afterwards.
#pragma once
#include <sys/types.h>

#include <functional>
#include <istream>
#include <string>

enum class ReadOutcome { kRead, kMissing, kRefused };

// Hands the file's contents to `read` when it is a regular file (a link is
// followed to one). Otherwise `why` says what the file is, or the system's
// reason it cannot be read; a missing file is kMissing, not a fault.
ReadOutcome ReadRegularFile(const std::string& path, const std::function<void(std::istream&)>& read,
                            std::string& why);

// "a FIFO", "a directory", ... for what a saved file must not be.
const char* KindOfFile(mode_t mode);
