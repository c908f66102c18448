#pragma once
// Scene loading for game code. Every load is asynchronous: LoadSceneAsync returns at once and the
// scene is built at the start of the next frame. A single load first destroys every object that is
// not marked to survive loads (Object::DontDestroyOnLoad) and makes the new scene active; an
// additive load adds the scene and leaves the active one as it is. Listeners hear of each scene
// after its objects are awake.
#include <memory>
#include <string_view>

#include "platform/core/SceneRegistry.h"

class SceneManager {
 public:
  // A name no scene is registered under logs an error and returns nullptr.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static int sceneCountInBuildSettings();
  static bool IsInBuild(std::string_view name);
};
