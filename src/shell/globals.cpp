// The program's long-lived objects, defined together so that they are built in
// this order and torn down in the reverse one.
#include <fstream>

#include "actors/world.h"
#include "run/terrain.h"

std::ifstream savedInput;
std::ofstream savedOutput;
cChara player;
cChara enemyList;
cChara turretList;
cChara bulletList;
cChara effectList;
cChara itemList;
cChikei terrain;
cChara grenadeList;
