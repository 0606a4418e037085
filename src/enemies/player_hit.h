#pragma once
#include "world/chara.h"

// An enemy bullet or blast destroys the tank: a life, rank, the death
// sequence, the sound and two rings of explosions where it stood.
void DestroyTank(cChara* effects);
