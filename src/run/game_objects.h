// The game's state, defined in one place: the run's variables, the actor
// lists, the shot table and the terrain; the random seed, the trig tables,
// the controllers and the replay buffer belong to their own files.
#pragma once

// Puts every piece of game state back as a newly started program has it:
// the variables at their defaults, the replay buffer cleared, every list,
// the terrain and the shot table empty, the trig tables built, the
// controllers wired, the random generator seeded and no notice showing.
// Touches no picture, sound, folder or saved file.
void ResetGameState();
