// Test-only access to the SDL backend's 640 x 480 back buffer.
#pragma once
#include "platform/common/bmp.h"

// The back buffer as drawn so far (0xRRGGBB); false before PlatformInit.
bool ReadBackBuffer(Bitmap& out);
