// The screens outside play.
#pragma once

void TitleMenu();
// The player's settings; returns to the title, the settings saved.
void OptionsPage();
// `newRecord`: the run just set its difficulty's best score.
void GameOverScreen(bool newRecord);
void EndingScreen(bool newRecord);
