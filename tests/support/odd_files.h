// Things that can sit where a saved or replay file is expected and are not a
// regular file: each would block a plain open, or read as something it is not.
#pragma once
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct OddFile {
  const char* kind;
  // Puts one at `name`; false when this system cannot make it matter.
  std::function<bool(const std::string& name)> make;
  const char* why;  // what the game and the runner say of it
};

inline bool MakeSocket(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, name.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound =
      fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);  // the socket file stays
  return bound;
}

inline const std::vector<OddFile>& OddFiles() {
  static const std::vector<OddFile> files = {
      {"FIFO", [](const std::string& n) { return mkfifo(n.c_str(), 0600) == 0; },
       "a FIFO, not a regular file"},
      {"link to a FIFO elsewhere",
       [](const std::string& n) {
         const std::string target = n + "-elsewhere";
         return mkfifo(target.c_str(), 0600) == 0 && symlink(target.c_str(), n.c_str()) == 0;
       },
       "a FIFO, not a regular file"},
      {"directory",
       [](const std::string& n) {
         return mkdir(n.c_str(), 0700) == 0 &&
                static_cast<bool>(std::ofstream(n + "/inside") << "x");
       },
       "a directory, not a regular file"},
      {"socket", MakeSocket, "a socket, not a regular file"},
      {"device", [](const std::string& n) { return symlink("/dev/null", n.c_str()) == 0; },
       "a character device, not a regular file"},
      // Root reads a file whatever its mode, and the tests may run as root:
      // there the row shows nothing and is left out.
      {"unreadable file",
       [](const std::string& n) {
         return geteuid() != 0 && static_cast<bool>(std::ofstream(n) << "12\n") &&
                chmod(n.c_str(), 0) == 0;
       },
       "Permission denied"},
  };
  return files;
}
