// The four pieces, each composed in its own file.
#pragma once
#include "score.h"

Piece TitlePiece();     // titl.mid: a brass march
Piece StageOnePiece();  // bgm01.mid: driving, stages 1-6 and 13
Piece StageTwoPiece();  // bgm02.mid: darker and faster, stages 7-12
Piece EndingPiece();    // end.mid: broad and resolving
