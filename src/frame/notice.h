// One line the player has to see whatever screen is up, such as a save that
// failed: drawn over every shown frame for a few seconds. Any thread may
// post it; the game's thread shows it at the end of each frame.
#pragma once
#include <cstdint>
#include <string>

#include "frame/frame.h"

// About four seconds of shown frames.
constexpr int32_t kNoticeFrames = 4000 / kFrameMs;

// Shows `line` from the next frame on, in place of any line showing.
void PostNotice(const std::string& line);
void ClearNotice();

// The frame end cannot draw text itself, which is a layer above it: the
// program hands it the drawing.
using NoticeDrawer = void (*)(const char* line);
void SetNoticeDrawer(NoticeDrawer drawer);

// At the end of every shown frame, before it is presented.
void DrawNotice();
