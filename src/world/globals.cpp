// The program's long-lived objects, defined together so that they are built in
// this order and torn down in the reverse one.
#include "world/actor_lists.h"
#include "world/terrain.h"

cChara player;
cChara enemyList;
cChara turretList;
cChara bulletList;
cChara effectList;
cChara itemList;
cChikei terrain;
cChara grenadeList;
