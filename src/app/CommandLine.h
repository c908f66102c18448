#pragma once
// The `quillfen` command: parses the command line and runs the window, a headless run or a
// preference command. Exit codes: 0 done, 1 the run failed (no window, key absent, store
// unusable), 2 the command line was wrong (a message and the usage are printed).
#include <string>
#include <variant>
#include <vector>

#include "app/AppOptions.h"

// The arguments after the program name; the options, or a message saying what is wrong.
std::variant<AppOptions, std::string> ParseCommandLine(const std::vector<std::string>& args);
// Every option with its help line.
std::string UsageText();

int RunQuillfen(int argc, char** argv);

// With --offline, or QUILLFEN_OFFLINE set to anything but "" or "0", the current engine reads the
// network as unreachable, so the game's offline paths can be seen without cutting the network.
void ApplyOfflineOption(const AppOptions& options);
