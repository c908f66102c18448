/*
 * Picks the data folder by trying each source in turn until one gives a usable path. It only
 * builds paths and creates nothing on disk.
 */
#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
std::optional<std::filesystem::path> FromEnv(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as unset, so the search goes on.
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> HomeFolder() {
  if (auto home = FromEnv("HOME")) return home;
  // A service started without HOME still has a passwd entry.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it names no limit, hence the fallback size. The strings in entry point
  // into this buffer, so it must live until the path is built.
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry also returns 0, but leaves found null.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return std::filesystem::path(found->pw_dir);
  return std::nullopt;
}
}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& dataDirOption) {
  if (dataDirOption && !dataDirOption->empty()) return *dataDirOption;
  if (auto dir = FromEnv("QUILLFEN_DATA_DIR")) return *dir;
  if (auto xdg = FromEnv("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "quillfen";
  if (auto home = HomeFolder()) return *home / ".local" / "share" / "quillfen";
  return {};
}

std::filesystem::path PrefsFileIn(const std::filesystem::path& dataFolder) { return dataFolder / "prefs.db"; }
