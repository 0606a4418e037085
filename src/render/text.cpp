#include "render/text.h"

void DrawText(int, int, const char*) {}

void DrawText2(int, int, const char*) {}

void DrawNumber(int, int, int32_t, int) {}
