#include "frontend/SceneLightingSource.h"

#include <charconv>
#include <string_view>

#include "platform/core/SceneManager.h"
#include "scenes/arena/ArenaLoader.h"

namespace {
int LoadedArena() {
  constexpr std::string_view prefix = "Environment_";
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    const std::string name = SceneManager::GetSceneAt(i).name;
    if (!name.starts_with(prefix)) continue;
    int index = -1;
    const char* first = name.data() + prefix.size();
    auto [end, ec] = std::from_chars(first, name.data() + name.size(), index);
    if (ec == std::errc() && end == name.data() + name.size()) return index;
  }
  return -1;
}
}  // namespace

const SceneLighting& SceneLightingSource::Current() {
  const int arena = LoadedArena();
  if (arena == arena_) return lighting_;
  arena_ = arena;
  lighting_ = SceneLighting{};
  if (arena >= 0)
    if (ArenaLoadResult loaded = ArenaLoader::Load(arena); loaded.ok()) {
      lighting_.sky = loaded.arena->palette.sky;
      lighting_.ground = loaded.arena->palette.ground;
      lighting_.sunDirection = Vec3::Normalized(loaded.arena->lightDirection);
    }
  return lighting_;
}
