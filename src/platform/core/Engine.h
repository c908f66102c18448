#pragma once
// The engine context: clock and time, the objects and their callbacks, the scheduler of routines
// and calls by name, scenes, random numbers, the preference store and the subsystems' services.
// One Engine is current at a time (tests make one each); the static facades (Time, SceneManager,
// PlayerPrefs, Random, ...) talk to the current one. The frame order is written in Behaviour.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/TimeState.h"

class PrefStore;

// Points in the frame where the engine's services do their work, one phase each (the frame's
// table in Engine.cpp places them): input sampling, the physics step, tweens, navigation agents,
// the camera rig, and the end of the frame (finished sounds are dropped).
enum class FramePhase { Input, PhysicsStep, Tweens, Navigation, Camera, EndOfFrame };

class Engine {
 public:
  // Tests and headless runs pass nothing and get a ManualClock.
  explicit Engine(std::unique_ptr<Clock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // The steps of a frame; their order is one table, in Engine.cpp.
  enum class FrameStage;
  // Runs one frame with the real time the clock has moved since the last one.
  void Frame();
  // With a ManualClock: advances it by `seconds` and runs one frame.
  void Step(double seconds);
  // With a ManualClock: frames of `frameStep` seconds until `seconds` have passed.
  void RunFor(double seconds, double frameStep = 1.0 / 60.0);
  ManualClock* manualClock() const;
  const Clock& clock() const { return *clock_; }

  TimeState& time() { return time_; }
  RandomGenerator& random() { return random_; }
  SceneRegistry& scenes() { return scenes_; }

  PrefStore& prefs() { return *prefs_; }
  const PrefStore& prefs() const { return *prefs_; }
  void SetPrefs(std::unique_ptr<PrefStore> store);

  // A subsystem's state, destroyed after every object. The services that work in the frame are
  // made at start (StartEngineServices); a state-only service (a record the game and tests read
  // and write, with no frame work of its own) is made here on first use. Looked up by a slot
  // number fixed per type, so the lookup is an index, not a hash.
  template <class T>
  T& Service() {
    const std::size_t slot = ServiceSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1);
    if (!services_[slot]) {
      auto owned = std::make_shared<T>();
      services_[slot] = owned;
      serviceOrder_.push_back(std::move(owned));
    }
    return *static_cast<T*>(services_[slot].get());
  }
  template <class T>
  T* FindService() {
    const std::size_t slot = ServiceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
  }

  using HookId = std::uint64_t;
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  // Every live object, in creation order (children included).
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // Trigger contacts, from the physics step: OnTriggerEnter(other) on every component of `go`.
  void SendTriggerEnter(GameObject& go, Collider& other);

  // Application state changes, delivered to every active behaviour.
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Whether frames are shown to a person (a window). Work that only changes how things look or
  // sound, such as arm rigs and hand planting, skips itself when not; nothing the game decides may
  // depend on it. On by default.
  bool presenting() const { return presenting_; }
  void SetPresenting(bool on) { presenting_ = on && mayPresent_; }
  // A run that will never show a frame (headless) says so before it builds anything; builders
  // then leave out what only the look needs (a model's bones, clips and drawn parts, the side
  // markers), and no frame of it is presenting.
  bool mayPresent() const { return mayPresent_; }
  void SetNeverPresenting() { mayPresent_ = presenting_ = false; }

  // --- used by the object model and the facades ---
  GameObject& CreateObject(std::string name);
  void OnAttached(Component& c);
  void OnActivated(GameObject& root);    // subtree became active in the hierarchy
  void OnDeactivated(GameObject& root);  // subtree became inactive
  void OnEnabledChanged(Component& c);
  void QueueDestroy(Object& obj, float delay);
  void DestroyNow(Object& obj);
  void MarkSurvivesLoads(GameObject& obj);
  // Awake waits until the outermost batch ends (templates and scene builds).
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  int buildingScene() const { return buildingScene_; }

  Coroutine StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(Behaviour& owner, Coroutine c);
  void StopRoutines(Behaviour& owner);
  void ScheduleInvoke(Behaviour& owner, std::string_view method, float delay, float rate);
  void CancelInvokes(Behaviour& owner, std::string_view method);  // empty = all
  bool HasInvokes(const Behaviour& owner, std::string_view method) const;
  std::uint64_t frameCount() const { return time_.frameCount; }

 private:
  friend class SceneManager;
  struct Invocation {
    Behaviour* owner;
    std::weak_ptr<Object> alive;
    std::string method;
    double next;
    double rate;  // 0 = once
  };
  struct DelayedDestroy {
    std::weak_ptr<Object> target;
    double at;
  };
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> run;
  };

  void RunStage(FrameStage stage);
  void AdvanceTime();
  void RunFixedSteps();
  void RunHooks(FramePhase phase);
  void Awaken(Component& c);  // Awake, then OnEnable when enabled
  void Enable(Component& c);
  void Disable(Component& c);
  void CallPerFrame(Component* c, void (Component::*call)(), unsigned char lacks);
  void FlushStarts();
  void RunInvokes();
  void RunRoutines();
  void ResumeRun(RoutineRun& run);
  void FlushDestroys();
  void CompactLists();
  void ForEachInSubtree(GameObject& root, const std::function<void(GameObject&)>& fn);
  void ProcessSceneLoads();
  void UnloadScene(int handle);
  void ForEachActiveBehaviour(const std::function<void(Component&)>& fn);

  std::unique_ptr<Clock> clock_;
  double lastClock_ = 0;
  TimeState time_;
  RandomGenerator random_;
  SceneRegistry scenes_;
  std::unique_ptr<PrefStore> prefs_;

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> behaviours_;  // those that receive updates; nulls compacted per frame
  // The same, per per-frame call; a behaviour found not to override a call leaves its list.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> pendingAwake_;
  std::vector<std::weak_ptr<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<RoutineRun>> routines_;
  std::vector<Invocation> invocations_;
  std::vector<Hook> hooks_;
  double cappedDelta_ = 0;  // this frame's real time, capped: what the fixed steps accumulate
  HookId nextHookId_ = 1;
  std::uint64_t nextRoutineId_ = 1;
  int constructionDepth_ = 0;
  int buildingScene_ = 0;
  bool quitRequested_ = false;
  bool presenting_ = true;
  bool mayPresent_ = true;
  bool listsDirty_ = false;

  template <class T>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
  }
  static std::size_t NextServiceSlot();

  std::vector<std::shared_ptr<void>> services_;      // by slot
  std::vector<std::shared_ptr<void>> serviceOrder_;  // by creation, for destruction in reverse
  Engine* previous_ = nullptr;
};

// Every active object's components of type T, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (auto& go : Engine::Current().objects())
    if (!go->IsDestroyed() && (includeInactive || go->activeInHierarchy()))
      for (T* t : go->GetComponents<T>()) out.push_back(t);
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (auto& go : Engine::Current().objects())
    if (!go->IsDestroyed() && (includeInactive || go->activeInHierarchy()))
      if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

// RAII form of BeginConstruction / EndConstruction.
class ConstructionBatch {
 public:
  ConstructionBatch() { Engine::Current().BeginConstruction(); }
  ~ConstructionBatch() { Engine::Current().EndConstruction(); }
  ConstructionBatch(const ConstructionBatch&) = delete;
  ConstructionBatch& operator=(const ConstructionBatch&) = delete;
};
