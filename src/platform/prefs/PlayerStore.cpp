/*
 * Opens the player's store through OpenPrefStore, whose in-memory fallback means never null.
 */
#include "platform/prefs/PlayerStore.h"

#include "platform/prefs/SqlitePrefStore.h"

std::unique_ptr<PrefStore> OpenPlayerStore(const std::filesystem::path& folder) { return OpenPrefStore(folder); }
