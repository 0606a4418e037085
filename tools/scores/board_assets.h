// The board page and its script, built in from board.html and board.js.
#pragma once

extern const char kBoardHtml[];
extern const char kBoardJs[];
