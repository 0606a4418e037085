// The screens outside play.
#pragma once

void TitleMenu();
// Every action's keys and buttons and what the gauges and LANK mean, until
// fire, Return, Esc or the pad's B or Back leaves it. Esc is let go before
// it returns, so the screen it returns to does not see that press.
void HowToPlayPage();
// The player's settings; returns to the title, the settings saved.
void OptionsPage();
// `newRecord`: the run just set its difficulty's best score.
void GameOverScreen(bool newRecord);
void EndingScreen(bool newRecord);
