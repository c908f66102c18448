#pragma once
// Where the player's data lives. The folder is, first found: the --data-dir option, the
// environment variable QUILLFEN_DATA_DIR, $XDG_DATA_HOME/quillfen (XDG_DATA_HOME must be
// absolute), ~/.local/share/quillfen. The preference store is the file prefs.db inside it.
#include <filesystem>
#include <optional>

// The data folder; empty only when nothing names one and there is no home folder either.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& dataDirOption);

// The preference store's file inside a data folder.
std::filesystem::path PrefsFileIn(const std::filesystem::path& dataFolder);
