// The bar at the foot of a replay being watched: the run's time, its stage,
// where stages begin, how it plays and the pause key.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TheatreBarView {
  int32_t frame = 0, lastFrame = 0, stage = 0;
  const std::vector<int32_t>* stageStarts = nullptr;  // each stage's first frame
  bool paused = false;
  const char* speed = "";  // "1X", "1/2", ...
};

// `frames` of the run as its time on the bar, m:ss.
std::string RunTimeText(int32_t frames);
// The bar's words: the state, the time, the stage; then the pause key's hint.
std::string BarStateText(const TheatreBarView& view);
std::string BarHintText(bool paused);
// Where `frame` falls on the timeline, in screen pixels.
int TimelineX(int32_t frame, int32_t lastFrame);

void DrawTheatreBar(const TheatreBarView& view);
