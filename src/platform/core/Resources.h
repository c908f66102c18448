#pragma once
// Data assets by resource name, read from the assets folder: share/quillfen beside the folder of
// the running program (as installed: <prefix>/bin/quillfen, <prefix>/share/quillfen; a build
// folder links its share/quillfen to the source tree's assets/), or the folder named by the
// environment variable QUILLFEN_ASSETS. A name is a relative path made of
// [A-Za-z0-9_./-], without "..": "Notifications" or "arenas/arena_0.json". A name without an
// extension also finds "<name>.json" and "<name>.txt", in that order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Resources {
 public:
  // The file's bytes; nullopt when the name is refused (an error) or no such asset exists (a
  // warning).
  static std::optional<std::string> Load(std::string_view name);
  static bool IsValidName(std::string_view name);
  static std::filesystem::path assetFolder();
};
