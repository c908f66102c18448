// The navmeshes arenas ship with, and the command that writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/BakeNavMeshCommand.h"
#include "platform/TestEnvironment.h"
#include "platform/core/Resources.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "scenes/SceneList.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before anyone reads it.
void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class StoredNavMeshTest : public ::testing::TestWithParam<int> {};

TEST_P(StoredNavMeshTest, IsWhatAFreshBakeOfTheArenaGives) {
  std::string error;
  const std::string fresh = BakeArenaNavMesh(GetParam(), error);
  // An empty bake means failure, with the reason in error; it must not be compared with the stored
  // file.
  ASSERT_FALSE(fresh.empty()) << error;
  const std::string name = NavMeshBakeFile::ResourceName(ArenaSceneName(GetParam()));
  const std::optional<std::string> stored = Resources::Load(name);
  // A missing resource is ruled out before the optional is read. The stored file must match byte
  // for byte.
  EXPECT_TRUE(stored && *stored == fresh)
      << "assets/" << name << " is missing or out of date with its arena or the bake: run `quillfen bake-navmesh` "
      << "and commit assets/navmesh/";
}

INSTANTIATE_TEST_SUITE_P(Arenas, StoredNavMeshTest, ::testing::Range(0, kArenaCount),
                         [](const ::testing::TestParamInfo<int>& param) { return ArenaSceneName(param.param); });

// A copy of the arena assets with arena 1 broken and an old navmesh beside each.
TEST(BakeNavMeshCommand, RenewsEveryArenaThatLoadsAndLeavesTheOthersWhole) {
  TempFolder assets;
  // This copy has to come before QUILLFEN_ASSETS is set below, since the asset folder would then
  // be the scratch folder itself.
  fs::copy(Resources::assetFolder() / "arenas", assets.path() / "arenas");
  WriteFile(assets.path() / "arenas" / "Environment_1.json", "{ broken");
  fs::create_directories(assets.path() / "navmesh");
  auto storedFile = [&](int arena) { return assets.path() / NavMeshBakeFile::ResourceName(ArenaSceneName(arena)); };
  for (int arena = 0; arena < kArenaCount; ++arena) WriteFile(storedFile(arena), "old");
  ScopedEnv env{"QUILLFEN_ASSETS", assets.path().string()};

  AppOptions options;
  options.command = {"bake-navmesh"};
  std::ostringstream out, err;
  // One arena that fails makes the exit code 1, yet the remaining arenas are still baked and
  // written, as the loop below checks.
  EXPECT_EQ(RunBakeNavMeshCommand(options, out, err), 1);
  EXPECT_NE(err.str().find("Environment_1.json"), std::string::npos) << err.str();
  EXPECT_EQ(ReadFile(storedFile(1)), "old");
  for (int arena : {0, 2}) {
    std::string error;
    // The expected bytes are baked here under the same environment, thus from the copied arenas.
    EXPECT_EQ(ReadFile(storedFile(arena)), BakeArenaNavMesh(arena, error)) << arena;
    EXPECT_NE(out.str().find(storedFile(arena).string()), std::string::npos) << out.str();
  }
  // Nothing but navmeshes may be left in the folder, such as a partly written file under another
  // extension.
  for (const auto& entry : fs::directory_iterator(assets.path() / "navmesh"))
    EXPECT_EQ(entry.path().extension(), ".navmesh") << entry.path();

  // An argument too many is a usage error, told apart from a failed bake by code 2.
  options.command.push_back("extra");
  EXPECT_EQ(RunBakeNavMeshCommand(options, out, err), 2);
}

}  // namespace
