#include "shell/assets.h"

void LoadAssets() {}
