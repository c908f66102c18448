#pragma once
// The player's store in a data folder, as the target keeps it: on the desktop OpenPrefStore's;
// in a page the same SQLite file in the page's memory, copied to IndexedDB after every write
// (SyncedPrefStore), so a reload or a closed tab keeps every change the game has made.
#include <filesystem>
#include <memory>

#include "platform/prefs/PrefStore.h"

std::unique_ptr<PrefStore> OpenPlayerStore(const std::filesystem::path& folder);
