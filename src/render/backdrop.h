// Pictures that fill the whole 640 x 480 screen behind a page's texts.
#pragma once

void DrawBackdrop(int picture);
