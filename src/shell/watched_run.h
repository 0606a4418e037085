// What a watched run came to, said once it is over so that whoever asked to
// watch it learns how it went: a terminal, or the browser page, which reads
// the line (tools/web/shell.html) to show it.
#pragma once

// "morvane: the run ended: game over after 1323 frames, score 1520", of the
// run the game played last.
void SayHowTheRunEnded();
