#pragma once
// The windowed game: the window, renderer, sound and input on the steady clock until the player
// closes the window (or --seconds of game time pass). Options it reads: --scene (default the
// start-up scene; any other first makes the start-up scene's services), --role and --arena (stored as "Character" and "Env" before the scene loads),
// --seed, --data-dir, and --screenshot FILE, which instead renders --seconds (default 3) of game
// time on the manual clock in a hidden window, writes the last frame as a PNG and quits; --press.
// With no display it says so on stderr and plays a headless autopilot match instead.
// Returns the process exit code.
#include "app/AppOptions.h"

int RunWindow(const AppOptions& options);
