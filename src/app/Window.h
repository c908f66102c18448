#pragma once
// The windowed game: the window, renderer and input on the steady clock until the player quits.
// Returns the process exit code.
#include "app/AppOptions.h"

int RunWindow(const AppOptions& options);
