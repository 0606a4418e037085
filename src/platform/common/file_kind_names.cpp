// What a saved file must not be, named the same on every system.
#include "platform/file_system.h"

namespace file_system {

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kDirectory: return "a directory";
    case Kind::kFifo: return "a FIFO";
    case Kind::kSocket: return "a socket";
    case Kind::kCharDevice: return "a character device";
    case Kind::kBlockDevice: return "a block device";
    case Kind::kLink: return "a symbolic link";
    case Kind::kRegular: return "a regular file";
    case Kind::kNothing: return "nothing";
    case Kind::kOther: break;
  }
  return "an unknown kind of file";
}

}  // namespace file_system
