/*
 * Turns a failed save into one notice line on the screen.
 */
#include "saves/save_notice.h"

#include "frame/notice.h"

void ShowSaveFailure(const std::string& what, const std::string& why) {
  PostNotice("could not save " + what + ": " + why);
}
