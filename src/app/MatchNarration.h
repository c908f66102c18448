#pragma once
// Prints a match as it happens, one readable line per event of the match trace: the clock, the
// scores, picks, deliveries, catches, releases and the result. Used where there is no window to
// show the game (`--narrate`, and the window's fallback without a display).
#include <iosfwd>
#include <string>

// The line for one trace line, or an empty string for events not worth telling.
std::string NarrationOf(const std::string& traceLine);
// Sends every later trace event of the current engine to `out` as narration.
void NarrateMatch(std::ostream& out);
