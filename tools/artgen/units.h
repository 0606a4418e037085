// Drawing of the enemy kinds and the turrets, shared by the enemy and boss
// sheets. Each returns a canvas of its catalogue rectangle's size, facing +x,
// centred on the rectangle (the point it turns about).
#pragma once
#include "raster.h"

Canvas DrawEnemy(int kind, int frame, int w, int h);
Canvas DrawTurret(int kind, int w, int h);
Canvas DrawBoss(bool wreck, int w, int h);
Canvas PlayerHull();    // 64 x 64
Canvas PlayerTurret();  // 64 x 64, drawn over the hull

// Building blocks of the enemy designs.
void TankHull(Canvas& cv, double x0, double y0, double x1, double y1, double tread, Rgb col,
              double nose);
void TurretRing(Canvas& cv, double cx, double cy, double r);
