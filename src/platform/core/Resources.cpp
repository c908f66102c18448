#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace {
bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '/' || c == '-';
}
}  // namespace

bool Resources::IsValidName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsNameChar(c); });
}

fs::path Resources::assetFolder() {
  if (const char* dir = std::getenv("QUILLFEN_ASSETS"); dir && *dir) return dir;
  // Installed as <prefix>/bin/quillfen beside <prefix>/share/quillfen; the build folder mirrors
  // that layout with a link to the source tree's assets.
  static const fs::path beside = [] {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("share/quillfen") : exe.parent_path().parent_path() / "share" / "quillfen";
  }();
  return beside;
}

std::optional<std::string> Resources::Load(std::string_view name) {
  if (!IsValidName(name)) {
    Debug::LogError("refused resource name '" + std::string(name) + "'");
    return std::nullopt;
  }
  const fs::path base = assetFolder() / fs::path(name);
  const bool hasExtension = base.has_extension();
  for (const char* extension : {"", ".json", ".txt"}) {
    if (hasExtension && *extension) break;
    fs::path file = base;
    file += extension;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      Debug::LogError("resource '" + std::string(name) + "' could not be read from '" + file.string() + "'");
      return std::nullopt;
    }
    return bytes;
  }
  Debug::LogWarning("resource '" + std::string(name) + "' not found in '" + assetFolder().string() + "'");
  return std::nullopt;
}
