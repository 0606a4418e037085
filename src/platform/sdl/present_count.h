// Test-only: how many frames the SDL kit has shown since the program began.
#pragma once

int PresentCount();
