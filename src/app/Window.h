#pragma once
// The windowed game: the window, renderer, sound and input on the steady clock until the player
// closes the window or the process gets SIGTERM (it then leaves within a frame, the store
// closed), or --seconds of game time pass. Frames are capped at the target frame rate where
// vsync does not hold it; the game stands still while the window is minimised or in the
// background. Options it reads: --scene (default the start-up scene; any other first makes the
// start-up scene's services), --role and --arena (stored as "Character" and "Env" before the
// scene loads), --seed, --data-dir, and --screenshot FILE, which instead renders --seconds (default 3) of game
// time on the manual clock in a hidden window, writes the last frame as a PNG and quits; --press.
// With no display it says so on stderr and plays a headless autopilot match instead.
// Returns the process exit code.
#include "app/AppOptions.h"

int RunWindow(const AppOptions& options);
