#include "shell/launch.h"

int main(int argc, char** argv) { return LaunchGame(argc, argv); }
