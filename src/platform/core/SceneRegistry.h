#pragma once
// The engine's scene table: named scenes with build indices (the order they were registered in;
// index 0 is the start-up scene), the scenes loaded now, pending loads and load listeners.
// Game code uses the SceneManager facade (SceneManager.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class LoadSceneMode { Single, Additive };

// A scene as game code sees it: a value naming one loaded scene.
struct Scene {
  int handle = 0;  // 0 = no scene
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene& o) const { return handle == o.handle; }
};

// Progress of a LoadSceneAsync; done on the frame the scene's objects exist.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneRegistry {
 public:
  // Makes the scene's objects. Runs inside a construction batch with the new scene current.
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const Scene&, LoadSceneMode)>;

  // Registers or replaces a scene; returns its build index.
  int Register(std::string name, Builder builder);
  int IndexOf(std::string_view name) const;  // -1 when unknown
  int count() const { return static_cast<int>(entries_.size()); }
  const std::string& NameAt(int buildIndex) const { return entries_.at(static_cast<size_t>(buildIndex)).name; }

  std::uint64_t AddLoadedListener(LoadedListener listener);
  void RemoveLoadedListener(std::uint64_t id);

 private:
  friend class Engine;
  friend class SceneManager;
  struct Entry {
    std::string name;
    Builder build;
  };
  struct Pending {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<Entry> entries_;
  std::vector<Scene> loaded_;
  int activeHandle_ = 0;
  int nextHandle_ = 1;
  std::vector<Pending> pending_;
  std::vector<std::pair<std::uint64_t, LoadedListener>> listeners_;
  std::uint64_t nextListenerId_ = 1;
};
