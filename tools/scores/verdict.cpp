#include "verdict.h"

#include "common/replay_run.h"
#include "world/game_state.h"

Verdict VerifyRunFile(const std::vector<unsigned char>& bytes) {
  Verdict verdict;
  if (!ParseRunFile(bytes, verdict.run, verdict.why)) return verdict;
  const int32_t fileFrames = static_cast<int32_t>(verdict.run.input.size());
  // Nothing drawn: drawing never changes a run (the golden table is played
  // that way too), and it is most of a played frame's cost.
  ReplaySetup setup = SetupOfRunFile(verdict.run);
  setup.drawn = false;
  const ReplayOutcome out = PlayReplay(ReplayOfRun(verdict.run), setup, {});
  if (out.frames != fileFrames) {
    verdict.why = "the run ended on frame " + std::to_string(out.frames) + ", but the file holds " +
                  std::to_string(fileFrames) + " frames";
    return verdict;
  }
  verdict.playable = true;
  verdict.frames = out.frames;
  verdict.stage = out.stage;
  verdict.score = out.score;
  verdict.result = out.runResult;
  verdict.hash = out.hash;
  return verdict;
}

const char* ResultName(int32_t result) {
  switch (result) {
    case kRunGameOver: return "game over";
    case kRunCompleted: return "completed";
    default: return "abandoned";
  }
}
