/*
 * Sets the windowed flag for any "--window" argument, then returns GameMain's result.
 */
#include <cstring>

#include "platform/platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++)
    if (std::strcmp(argv[i], "--window") == 0) SetWindowed(1);
  return GameMain();
}
