#include "shell/screens.h"

void OptionsPage() {}
