// The actor lists; they live as long as the program.
#pragma once
#include "world/chara.h"

extern cChara player;  // its embedded record is the player's tank
extern cChara enemyList;
extern cChara turretList;
extern cChara bulletList;
extern cChara effectList;
extern cChara itemList;
extern cChara grenadeList;
