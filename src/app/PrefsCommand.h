#pragma once
// `quillfen prefs list | get KEY | set KEY VALUE` on the store of the data folder.
// list: "KEY TYPE VALUE" per entry, sorted by key. get: the value, or exit 1 when absent.
// set: a key the game knows is written with the type the game reads it as (a whole number for a
// float key is stored as a float); any other key keeps the type it holds, and a new one takes int
// for an integer literal and float for anything else numeric. A value that cannot have the type
// is refused with exit 2.
#include <iosfwd>

#include "app/AppOptions.h"

int RunPrefsCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
