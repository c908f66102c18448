// Scene registry, scene loads and the SceneManager facade.
#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace {
// A root object with this scene handle is passed over when a Single load clears the old scenes.
constexpr int kSurvivorScene = -1;
}

// Registering a name again swaps its builder but keeps its index, so build indices already in use
// still mean the same scene.
int SceneRegistry::Register(std::string name, Builder builder) {
  int existing = IndexOf(name);
  if (existing >= 0) {
    entries_[static_cast<size_t>(existing)].build = std::move(builder);
    return existing;
  }
  entries_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(entries_.size()) - 1;
}

int SceneRegistry::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::uint64_t SceneRegistry::AddLoadedListener(LoadedListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void SceneRegistry::RemoveLoadedListener(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Engine::ProcessSceneLoads() {
  if (scenes_.pending_.empty()) return;
  std::vector<SceneRegistry::Pending> batch;
  // Taking the whole queue first means a load requested by a builder or listener below goes into a
  // fresh queue and waits for the next call, instead of growing the vector being walked.
  batch.swap(scenes_.pending_);
  for (auto& load : batch) {
    const auto& entry = scenes_.entries_[static_cast<size_t>(load.buildIndex)];
    if (load.mode == LoadSceneMode::Single) {
      // The copy keeps the objects alive and the loop valid whatever DestroyNow does to objects_.
      // The test looks at roots, so a child under a surviving root is not picked out, whatever its
      // own handle says.
      std::vector<std::shared_ptr<GameObject>> all = objects_;
      for (auto& go : all)
        if (!go->transform().parent() && go->sceneHandle_ != kSurvivorScene) DestroyNow(*go);
      scenes_.loaded_.clear();
      CompactLists();
    }
    // Handles are new per load, so loading one build index twice gives two distinct scenes.
    Scene scene{scenes_.nextHandle_++, entry.name, load.buildIndex};
    scenes_.loaded_.push_back(scene);
    if (load.mode == LoadSceneMode::Single) scenes_.activeHandle_ = scene.handle;
    int outer = buildingScene_;
    // Objects created by the builder join this scene. The outer value returns after
    // EndConstruction, so an Awake released there still sees this scene as the one being built.
    buildingScene_ = scene.handle;
    BeginConstruction();
    if (entry.build) entry.build();
    EndConstruction();
    buildingScene_ = outer;
    load.op->progress = 1;
    load.op->isDone = true;
    // Listeners run from a copy and may add or remove listeners; one removed meanwhile is still
    // called for this load. The operation already reads as done by then.
    auto listeners = scenes_.listeners_;
    for (auto& [id, fn] : listeners) fn(scene, load.mode);
  }
}

// ---------------------------------------------------------------- SceneManager

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  int index = Engine::Current().scenes().IndexOf(name);
  if (index < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto& reg = Engine::Current().scenes();
  if (buildIndex < 0 || buildIndex >= reg.count()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it is not in the build");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // This just queues the load. ProcessSceneLoads builds the scene later and completes this same
  // operation object, so it is not done on return.
  reg.pending_.push_back({buildIndex, mode, op});
  return op;
}

bool SceneManager::IsInBuild(std::string_view name) { return Engine::Current().scenes().IndexOf(name) >= 0; }

Scene SceneManager::GetActiveScene() {
  auto& reg = Engine::Current().scenes();
  for (auto& s : reg.loaded_)
    if (s.handle == reg.activeHandle_) return s;
  return {};
}

// Matches by handle among the loaded scenes; an unloaded scene gives false and leaves the active
// one unchanged.
bool SceneManager::SetActiveScene(const Scene& scene) {
  auto& reg = Engine::Current().scenes();
  for (auto& s : reg.loaded_)
    if (s.handle == scene.handle) {
      reg.activeHandle_ = s.handle;
      return true;
    }
  return false;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().scenes().loaded_.size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& loaded = Engine::Current().scenes().loaded_;
  return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<size_t>(index)] : Scene{};
}

// With several loaded scenes of one name, the earliest loaded wins.
Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Engine::Current().scenes().loaded_)
    if (s.name == name) return s;
  return {};
}

int SceneManager::sceneCountInBuildSettings() { return Engine::Current().scenes().count(); }
