#include "shell/assets.h"

void SelectMusic(int) {}
