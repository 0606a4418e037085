#include "shell/screens.h"

void GameOverScreen() {}

void EndingScreen() {}
