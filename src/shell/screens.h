// The screens outside play.
#pragma once

void TitleMenu();
void GameOverScreen();
void EndingScreen();
