/*
 * Bakes the navmesh of each arena and puts the result in the asset folder, one arena after
 * another. The command loop asks BakeArenaNavMesh for the bytes, which loads the arena and bakes
 * its geometry, then hands them to ReplaceFile. All three steps report failure as text, and an
 * empty text means success.
 */
#include "app/BakeNavMeshCommand.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "platform/core/Resources.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaGeometry.h"
#include "scenes/arena/ArenaLoader.h"

namespace fs = std::filesystem;

namespace {
// Writes `bytes` to a temporary beside `target` and renames it over `target`; the reason on failure.
std::string ReplaceFile(const fs::path& target, const std::string& bytes) {
  // Errors from making the folder are not looked at here: if it is absent, opening the temporary
  // fails and the check after the write reports that.
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  fs::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also sees a write that fails only
    // at the end, as on a full disk.
    file.close();
    if (!file) {
      fs::remove(temporary, ec);
      return "could not write '" + temporary.string() + "'";
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return "could not replace '" + target.string() + "': " + ec.message();
  }
  return {};
}
}  // namespace

std::string BakeArenaNavMesh(int index, std::string& error) {
  ArenaLoadResult loaded = ArenaLoader::Load(index);
  if (!loaded.ok()) {
    error = loaded.error;
    return {};
  }
  std::string file = NavMeshBakeFile::Bake(NavGeometry(*loaded.arena), {}, error);
  if (file.empty()) error = ArenaLoader::FileName(index) + ": the navmesh does not bake: " + error;
  return file;
}

int RunBakeNavMeshCommand(const AppOptions& options, std::ostream& out, std::ostream& err) {
  // The command word itself is counted, so a size of 1 means nothing followed it.
  if (options.command.size() != 1) {
    err << "quillfen: usage: quillfen bake-navmesh\n";
    return 2;
  }
  int failures = 0;
  for (int index = 0; index < kArenaCount; ++index) {
    std::string error;
    const std::string file = BakeArenaNavMesh(index, error);
    const fs::path target = Resources::assetFolder() / NavMeshBakeFile::ResourceName(ArenaSceneName(index));
    // A non-empty bake replaces error with the outcome of the write, so the test below covers
    // load, bake and write alike.
    if (!file.empty()) error = ReplaceFile(target, file);
    if (!error.empty()) {
      err << "quillfen: " << error << '\n';
      ++failures;
      continue;
    }
    out << target.string() << ' ' << file.size() << " bytes\n";
  }
  return failures == 0 ? 0 : 1;
}
