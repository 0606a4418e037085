// The keys that steer a replay being watched, beside the bound pause and
// fast forward keys. A replay takes no steering from the pad, so the arrows
// are free; none is a key a browser keeps for itself. PC set-1 scan codes,
// as IsKeyDown reads them.
#pragma once

// Left and Right: paused, one frame back or on (held, they repeat);
// playing, the short seek back or on.
inline constexpr int kTheatreKeyBack = 0xCB, kTheatreKeyOn = 0xCD;
// Down and Up: the long seek back or on.
inline constexpr int kTheatreKeyLongBack = 0xD0, kTheatreKeyLongOn = 0xC8;
// Page Up and Page Down: the start of this stage (or the one before), the next's.
inline constexpr int kTheatreKeyStageBack = 0xC9, kTheatreKeyStageOn = 0xD1;
// Home and End: the run's first frame and its last.
inline constexpr int kTheatreKeyFirst = 0xC7, kTheatreKeyLast = 0xCF;
// Comma and full stop: slower and faster.
inline constexpr int kTheatreKeySlower = 0x33, kTheatreKeyFaster = 0x34;

// The seeks, in the run's seconds.
inline constexpr int kShortSeekSeconds = 10, kLongSeekSeconds = 60;
