/*
 * Finds and reads asset files by name under a size bound. Load checks the name, tries it under
 * assetFolder with each allowed extension, and passes the first regular file to ReadFile. ReadFile
 * hands its error back as text for the caller to report, while Load logs it and returns nullopt.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace {
bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '/' || c == '-';
}
}  // namespace

bool Resources::IsValidName(std::string_view name) {
  // A leading slash would make the path join discard the asset folder; two dots are refused
  // anywhere, so a..b fails too.
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsNameChar(c); });
}

fs::path Resources::assetFolder() {
  // Read on each call, unlike the cached path below; an empty variable counts as unset.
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

std::optional<std::string> Resources::ReadFile(const fs::path& file, std::uintmax_t maxBytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  // The size is taken from the open file, and the read stops at the bound in any case (a file
  // may grow while it is read).
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::streamoff>(in.tellg());
  in.seekg(0, std::ios::beg);
  if (size < 0 || static_cast<std::uintmax_t>(size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), size);
  // A short count means the file shrank or the read failed; a byte left after it means the file
  // grew since its size was taken.
  if (in.gcount() != size || in.peek() != std::ifstream::traits_type::eof()) {
    error = in.bad() ? "cannot be read" : "changed while it was read";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> Resources::Load(std::string_view name, std::uintmax_t maxBytes) {
  if (!IsValidName(name)) {
    Debug::LogError("refused resource name '" + std::string(name) + "'");
    return std::nullopt;
  }
  const fs::path base = assetFolder() / fs::path(name);
  const bool hasExtension = base.has_extension();
  for (const char* extension : {"", ".json", ".txt"}) {
    // A name like arena_0.json is tried just as given; a bare arena_0 goes on to .json and .txt.
    if (hasExtension && *extension) break;
    fs::path file = base;
    file += extension;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::string error;
    std::optional<std::string> bytes = ReadFile(file, maxBytes, error);
    if (!bytes) Debug::LogError("resource '" + std::string(name) + "' in '" + file.string() + "' " + error);
    // The first file found settles it: a failed read does not fall through to the next extension.
    return bytes;
  }
  Debug::LogWarning("resource '" + std::string(name) + "' not found in '" + assetFolder().string() + "'");
  return std::nullopt;
}
