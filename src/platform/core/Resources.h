#pragma once
// Data assets by resource name, read from the assets folder: share/quillfen beside the folder of
// the running program (as installed: <prefix>/bin/quillfen, <prefix>/share/quillfen; a build
// folder links its share/quillfen to the source tree's assets/), or the folder named by the
// environment variable QUILLFEN_ASSETS. A name is a relative path made of
// [A-Za-z0-9_./-], without "..": "Notifications" or "arenas/arena_0.json". A name without an
// extension also finds "<name>.json" and "<name>.txt", in that order. No file is read past a
// size bound: a larger one is refused with an error, never loaded whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Resources {
 public:
  // The default bound: above the largest stored navmesh a bake may write.
  static constexpr std::uintmax_t kMaxAssetBytes = 80u << 20;

  // The file's bytes; nullopt when the name is refused or the file is larger than `maxBytes` (an
  // error), or no such asset exists (a warning).
  static std::optional<std::string> Load(std::string_view name, std::uintmax_t maxBytes = kMaxAssetBytes);
  // Any file's bytes, at most `maxBytes`; nullopt with `error` set ("cannot be opened", "larger
  // than N bytes", "cannot be read") otherwise.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                             std::string& error);
  static bool IsValidName(std::string_view name);
  static std::filesystem::path assetFolder();
};
