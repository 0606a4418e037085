#include "shell/screens.h"

#include "run/game_state.h"
#include "shell/frame.h"

// Stand-in until the real menu lands: fire starts a normal run, Esc quits.
void TitleMenu() {
  gs.runResult = 0;
  gs.stageExit = 0;
  for (;;) {
    gs.padBits = PollPad();
    EndFrame();
    if (EscHeld()) {
      gs.stageExit = 1;
      gs.quitRequested = 1;
      gs.stage = 0;
      return;
    }
    gs.stageFrame = 0;
  }
}
