// The per-frame passes over the enemy-side lists, in run order.
#pragma once

void UpdateEnemies();
void UpdateTurrets();
void UpdateBullets();
void UpdateExplosions();
void UpdateItems();
void UpdateGrenades();
