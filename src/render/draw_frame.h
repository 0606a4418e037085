#pragma once

// Headings reach the kit in radians by this factor, a hair under pi / 512.
constexpr double kRadiansPerUnit = 0.006135;

// Draws one frame of a run: the play field and HUD, or the bonus screen.
void DrawFrame();

// Off, DrawFrame draws nothing: a tool that only checks a run skips the
// pictures, which never change it. On at start-up.
void DrawFrames(bool on);
