#pragma once
// `quillfen prefs list | get KEY | set KEY VALUE` on the store of the data folder.
// list: "KEY TYPE VALUE" per entry, sorted by key. get: the value, or exit 1 when absent.
// set: a key the game knows is written with the type the game reads it as (a whole number for a
// float key is stored as a float); any other key keeps the type it holds, and a new one takes int
// for an integer literal and float for anything else numeric. A value that cannot have the type
// is refused with exit 2. A key that is empty, longer than 256 bytes or holds control characters
// is refused with exit 2; list shows control characters in stored keys as \xNN, never raw. A
// store that can be read but not written (read-only folder) still lists and gets; a set that is
// not saved exits 1.
#include <iosfwd>

#include "app/AppOptions.h"

int RunPrefsCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
