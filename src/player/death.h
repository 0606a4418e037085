#pragma once

// The tank is lost: one life gone, rank lowered, the death sequence starts.
void LoseTank();
// One frame of the death sequence: respawn or game over at its end.
void RunDeathSequence();
