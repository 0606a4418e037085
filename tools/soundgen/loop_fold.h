// A piece rendered once plays on past its loop point while its last notes
// and the reverb die away. Looping that render as it stands would leave
// seconds of fading silence before each new round; cut at the loop point
// instead, the tail would be lost. Folding the tail back onto the start gives
// what a synthesizer playing the loop round and round gives: each round
// begins under the dying sound of the one before.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Interleaved stereo samples of one round, `loopFrames` long: the render's
// frames past it are added onto the start, round after round, saturating at
// the 16-bit limits; a render shorter than the loop ends in silence.
std::vector<int16_t> FoldLoop(const std::vector<int16_t>& render, int64_t loopFrames);

// The loop of a MIDI file in frames at `sampleRate`: its playing time to the
// end of its longest track. -1, with the reason, for a file that does not read.
int64_t LoopFrames(const std::string& midiBytes, int sampleRate, std::string& error);
