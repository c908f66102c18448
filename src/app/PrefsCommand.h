#pragma once
// `quillfen prefs list | get KEY | set KEY VALUE` on the store of the data folder.
// list: "KEY TYPE VALUE" per entry, sorted by key. get: the value, or exit 1 when absent.
// set: an integer literal is stored as int and anything else numeric as float, unless the key
// already holds a type, which is kept; a value that is not a number is refused with exit 2.
#include <iosfwd>

#include "app/AppOptions.h"

int RunPrefsCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
