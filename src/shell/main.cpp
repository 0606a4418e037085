#include "shell/program.h"

int main(int, char**) { return GameMain(); }
