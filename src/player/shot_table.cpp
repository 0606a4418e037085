#include "player/shot_table.h"

ShotTable shots;

void ResetShots(int n) {
  if (n > kShotEntries) n = kShotEntries;
  int32_t* fields[] = {shots.x,        shots.y,     shots.vx,         shots.vy,     shots.dirX,
                       shots.dirY,     shots.hitW,  shots.hitH,       shots.layer,  shots.state,
                       shots.stateCount, shots.timer, shots.damage,   shots.category, shots.scoreValue,
                       shots.type,     shots.angle, shots.animTick,   shots.frame,  shots.cycles,
                       shots.age,      shots.speed, shots.brake,      shots.range,  shots.flown,
                       shots.speed16};
  for (int32_t* field : fields)
    for (int i = 0; i < n; i++) field[i] = 0;
}
