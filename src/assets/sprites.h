// Every picture handle of the game. Filled once by LoadAssets; an entry left
// at 0 names no picture and draws nothing.
#pragma once

// Sprite tables, indexed kind x 16 + frame where they hold kinds.
extern int playerSprites[2];  // 0 hull, 1 turret
extern int enemySprites[64 * 16];
extern int turretSprites[64 * 16];
extern int shotSprites[4 * 16];
extern int bulletSprites[8 * 16];
extern int grenadeSprites[6];
extern int grenadeBlastSprites[4];
extern int explosionSprites[4 * 16];
extern int itemSprites[32];
extern int floorTiles[100];  // tile code mod 100
extern int topTiles[100];    // (tile code / 100) mod 100
extern int fontGlyphs[255];  // character code
extern int font2Glyphs[255];

// Whole pictures kept for cutting and drawing.
extern int tileSheets[5];  // "data/haikei1.bmp" .. "data/haikei5.bmp"
extern int enemySheet;
extern int bossSheet;
extern int shotSheet;
extern int bulletSheet;
extern int explosionSheet;
extern int framePicture;  // the HUD panel
extern int fontSheet;     // the energy gauge is cut from it every frame
extern int titleLogo;
extern int titleBackground;
extern int gameOverBackground;
extern int endingBackground;
extern int stageClearBackground;
