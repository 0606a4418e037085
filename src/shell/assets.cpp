/*
 * Loading assets and choosing music both do nothing here.
 */
#include "shell/assets.h"

void LoadAssets() {}

void SelectMusic(int) {}
