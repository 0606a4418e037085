// The sheet families; each returns its finished picture file.
#pragma once
#include "platform/common/bmp.h"

Bitmap DrawPlayerSheet();           // jiki.bmp
Bitmap DrawItemSheet();             // bonus.bmp
Bitmap DrawFontSheet();             // font.bmp: glyphs, energy gauge, title logo
Bitmap DrawFont2Sheet();            // font2.bmp
Bitmap DrawTileSheet(int n);        // haikei1..5.bmp
Bitmap DrawEnemySheet();            // teki.bmp: enemy kinds 1..15 and most turrets
Bitmap DrawBossSheet();             // boss.bmp: the boss, its wreck and its main turret
Bitmap DrawShotSheet();             // tama_01.bmp: the player's shots, bomb, grenades, blasts
Bitmap DrawBulletSheet();           // tama_02.bmp: enemy bullets
Bitmap DrawExplosionSheet();        // baku.BMP
Bitmap DrawFramePicture();          // waku.bmp: the HUD panel
Bitmap DrawTitleBackground();       // titleback.bmp
Bitmap DrawGameOverBackground();    // overback.bmp
Bitmap DrawEndingBackground();      // endback.bmp
Bitmap DrawStageClearBackground();  // clearback.bmp
