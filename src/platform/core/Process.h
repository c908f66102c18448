#pragma once
// Starting a helper program without a shell and without waiting for it: the program is looked
// up in PATH and gets exactly the arguments given, so no argument is ever parsed as a command.
// The child is reaped on a thread of its own, so the caller never blocks on it.
#include <string>
#include <vector>

// argv[0] is the program. True when the program was started (its exit status is not looked at).
bool SpawnDetached(const std::vector<std::string>& argv);
