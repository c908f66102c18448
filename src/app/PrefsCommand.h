#pragma once
// `quillfen prefs list | get KEY | set KEY VALUE` on the store of the data folder.
// list: "KEY TYPE VALUE" per entry, sorted by key. get: the value, or exit 1 when absent.
// set: an integer literal is stored as int and anything else numeric as float, unless the key
// already holds a type, which is kept; a value that is not a number is refused with exit 2.
// A key that is empty, longer than 256 bytes or holds control characters is refused with exit 2;
// list shows control characters in stored keys as \xNN, never raw. A store that can be read but
// not written (read-only folder) still lists and gets; a set that is not saved exits 1.
#include <iosfwd>

#include "app/AppOptions.h"

int RunPrefsCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
