// The screens outside play.
#pragma once

void TitleMenu();
// `newRecord`: the run just set its difficulty's best score.
void GameOverScreen(bool newRecord);
void EndingScreen(bool newRecord);
