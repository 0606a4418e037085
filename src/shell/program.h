#pragma once

// Start-up and the scene loop; the program's result.
int GameMain();
