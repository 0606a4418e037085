#include "enemies/passes.h"

void UpdateTurrets() {}
