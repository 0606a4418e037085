/*
 * Defines the picture handles declared in sprites.h; as globals they start at 0, which names no
 * picture until loading fills them.
 */
#include "assets/sprites.h"

int playerSprites[2];
int enemySprites[64 * 16];
int turretSprites[64 * 16];
int shotSprites[4 * 16];
int bulletSprites[8 * 16];
int grenadeSprites[6];
int grenadeBlastSprites[4];
int explosionSprites[4 * 16];
int itemSprites[32];
int floorTiles[100];
int topTiles[100];
int fontGlyphs[255];
int font2Glyphs[255];

int tileSheets[5];
int enemySheet;
int bossSheet;
int shotSheet;
int bulletSheet;
int explosionSheet;
int framePicture;
int fontSheet;
int titleLogo;
int titleBackground;
int gameOverBackground;
int endingBackground;
int stageClearBackground;
