/*
 * Drives the game loop and the lifecycle of game objects and components. Frame advances the time
 * values and then runs the stages of kFrame, which walk the per-frame lists, drain queues or run
 * the hooks of a phase. Flags on each component (awoken_, enabledCalled_, started_, destroyed_)
 * decide which callbacks it is still due. The per-frame lists hold plain pointers, while objects
 * own their components, so destruction first marks things and CompactLists later removes and
 * releases them.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {
// Each engine remembers the one that was current before it and restores it on destruction, so
// nested engines must end in reverse order.
Engine* gCurrent = nullptr;
// Sums of many float frame steps land a hair short of the exact time; waits and calls that are
// due within this much count as due.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kSurvivorScene = -1;
}  // namespace

// ---------------------------------------------------------------- Object

namespace {
std::atomic<std::uint64_t> gNextInstanceId{1};
}

Object::Object() : instanceId_(gNextInstanceId++) {}

void Object::Destroy(Object& obj, float delay) { Engine::Current().QueueDestroy(obj, delay); }

void Object::DontDestroyOnLoad(Object& obj) {
  // A component stands for its whole game object here; an object of any other kind is ignored.
  if (auto* go = dynamic_cast<GameObject*>(&obj))
    Engine::Current().MarkSurvivesLoads(*go);
  else if (auto* c = dynamic_cast<Component*>(&obj))
    Engine::Current().MarkSurvivesLoads(c->gameObject());
}

// ---------------------------------------------------------------- Component

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // The flag changes before the engine is told, because OnEnabledChanged reads it to choose
  // between Enable and Disable.
  enabled_ = on;
  Engine::Current().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

// ---------------------------------------------------------------- Engine: setup

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()),
      prefs_(std::make_unique<MemoryPrefStore>()),
      previous_(gCurrent) {
  // Taking the clock's reading now keeps time that passed before construction out of the first
  // frame's delta.
  lastClock_ = clock_->Now();
  time_.realtimeSinceStartup = 0;
  // An unnamed scene is active from the start, so CreateObject has a scene handle to give before
  // any scene is loaded.
  scenes_.loaded_.push_back(Scene{scenes_.nextHandle_++, "", -1});
  scenes_.activeHandle_ = scenes_.loaded_.back().handle;
  gCurrent = this;
}

Engine::~Engine() {
  for (auto& r : routines_) r->stopRequested = true;
  // OnDestroy may create objects and so change objects_; the walk uses a copy that also keeps each
  // object alive. Only roots are destroyed directly, since DestroyNow takes the subtree along.
  std::vector<std::shared_ptr<GameObject>> all = objects_;
  for (auto& go : all)
    if (!go->transform().parent()) DestroyNow(*go);
  CompactLists();
  routines_.clear();
  invocations_.clear();
  objects_.clear();
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  // Restored last, so the callbacks and destructors triggered above still find this engine through
  // Current.
  gCurrent = previous_;
}

std::size_t Engine::NextServiceSlot() {
  // The counter is shared by all engines, so a slot number means the same thing in each of them.
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine& Engine::Current() {
  if (!gCurrent) {
    std::fprintf(stderr, "quillfen: no engine is running\n");
    std::abort();
  }
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

ManualClock* Engine::manualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }

void Engine::SetPrefs(std::unique_ptr<PrefStore> store) {
  // A null store is ignored and the present one stays in use.
  if (store) prefs_ = std::move(store);
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) hooks_[i].run();
}

// ---------------------------------------------------------------- Engine: the frame

void Engine::Step(double seconds) {
  // On any other clock the argument has no effect, and the frame covers the time that really
  // passed.
  if (auto* m = manualClock()) m->Advance(seconds);
  Frame();
}

void Engine::RunFor(double seconds, double frameStep) {
  if (frameStep <= 0) return;
  // Rounds to the nearest whole frame: 1 s in steps of 0.3 s gives 3 frames, not 4. Rounding also
  // keeps a quotient just under a whole number from losing a frame.
  long frames = std::lround(seconds / frameStep);
  for (long i = 0; i < frames && !quitRequested_; ++i) Step(frameStep);
}

// One frame, in order. The fixed steps run 0..n times from the accumulator of scaled time, each
// calling FixedUpdate and then the physics step (which reports trigger entries).
enum class Engine::FrameStage {
  SceneLoads,
  Input,
  Starts,
  FixedSteps,
  Update,
  Invokes,
  Routines,
  LateUpdate,
  Tweens,
  Navigation,
  Destruction,
  Camera,
  EndOfFrame
};
namespace {
using Stage = Engine::FrameStage;
// This table alone sets the order, and RunStage holds the work, so a new stage needs an entry here
// and a case there.
constexpr Stage kFrame[] = {
    Stage::SceneLoads,  // pending scene loads
    Stage::Input,       // input sampling
    Stage::Starts,      // Start of new components
    Stage::FixedSteps,  // FixedUpdate, physics step, OnTriggerEnter; 0..n times
    Stage::Starts,      // Start of components made by the fixed steps
    Stage::Update,
    Stage::Invokes,   // calls by name
    Stage::Routines,  // resumed routines
    Stage::LateUpdate,  Stage::Tweens,
    Stage::Navigation,   // navigation agents
    Stage::Destruction,  // deferred destruction: OnDisable, then OnDestroy
    Stage::Camera,       // the camera rig follows where everything ended up
    Stage::EndOfFrame,   // finished sounds are dropped
};
}  // namespace

void Engine::Frame() {
  AdvanceTime();
  for (FrameStage stage : kFrame) RunStage(stage);
}

void Engine::RunStage(FrameStage stage) {
  switch (stage) {
    case FrameStage::SceneLoads:
      ProcessSceneLoads();
      break;
    case FrameStage::Input:
      RunHooks(FramePhase::Input);
      break;
    case FrameStage::Starts:
      FlushStarts();
      break;
    case FrameStage::FixedSteps:
      RunFixedSteps();
      break;
    case FrameStage::Update:
      // Update may attach components, which appends to this list and could invalidate iterators;
      // an index survives that. Newcomers are reached in the same walk, but CallPerFrame passes
      // over them until they have started.
      for (size_t i = 0; i < updaters_.size(); ++i)
        CallPerFrame(updaters_[i], &Component::Update, Component::kLacksUpdate);
      break;
    case FrameStage::Invokes:
      RunInvokes();
      break;
    case FrameStage::Routines:
      RunRoutines();
      break;
    case FrameStage::LateUpdate:
      for (size_t i = 0; i < lateUpdaters_.size(); ++i)
        CallPerFrame(lateUpdaters_[i], &Component::LateUpdate, Component::kLacksLateUpdate);
      break;
    case FrameStage::Tweens:
      RunHooks(FramePhase::Tweens);
      break;
    case FrameStage::Navigation:
      RunHooks(FramePhase::Navigation);
      break;
    case FrameStage::Destruction:
      FlushDestroys();
      // Runs after the flush so that what was just marked destroyed is gone from the lists before
      // the camera hooks run.
      CompactLists();
      break;
    case FrameStage::Camera:
      RunHooks(FramePhase::Camera);
      break;
    case FrameStage::EndOfFrame:
      RunHooks(FramePhase::EndOfFrame);
      break;
  }
}

void Engine::AdvanceTime() {
  double now = clock_->Now();
  double real = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  ++time_.frameCount;
  time_.realtimeSinceStartup = now;
  time_.unscaledDeltaTime = static_cast<float>(real);
  time_.unscaledTime += real;
  // The cap limits game time only. With a maximum of 0.1 s, a 0.5 s hitch at time scale 0.5 gives
  // a deltaTime of 0.05 s, while unscaledDeltaTime stays 0.5 s.
  double capped = std::min(real, static_cast<double>(time_.maximumDeltaTime));
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += capped * time_.timeScale;
  // Kept without the time scale, because RunFixedSteps applies the scale in force when it runs.
  cappedDelta_ = capped;
}

void Engine::RunFixedSteps() {
  // At the time scale the frame's scene loads and starts left.
  time_.fixedAccumulator += cappedDelta_ * time_.timeScale;
  const double step = time_.fixedDeltaTime;
  // With a step of 0.02 s and 0.05 s accumulated, two steps run and 0.01 s carries over to the
  // next frame. A step of zero or less runs nothing, where it would otherwise loop forever.
  while (step > 0 && time_.fixedAccumulator + kTimeEpsilon >= step) {
    time_.fixedAccumulator -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    for (size_t i = 0; i < fixedUpdaters_.size(); ++i)
      CallPerFrame(fixedUpdaters_[i], &Component::FixedUpdate, Component::kLacksFixedUpdate);
    RunHooks(FramePhase::PhysicsStep);
    time_.inFixedStep = false;
  }
  // Keep fixed time from drifting from frame time through the epsilon above.
  if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

// A behaviour found not to override the call leaves that call's list at the next compaction.
void Engine::CallPerFrame(Component* c, void (Component::*call)(), unsigned char lacks) {
  // Testing started_ keeps these calls behind Start; enabledCalled_ covers both a disabled
  // component and an inactive object.
  if (!c || !c->started_ || !c->enabledCalled_ || c->IsDestroyed()) return;
  (c->*call)();
  // The base body sets this bit, so an override must not call the base version, or the component
  // would be dropped from the list.
  if (c->lacks_ & lacks) listsDirty_ = true;
}

void Engine::FlushStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch;
    // Start can enable further components, which queue themselves again. Swapping keeps this walk
    // stable, and the outer loop starts the newcomers in the same stage.
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      // Cleared even when the component is skipped, so that a later Enable can queue it again.
      c->startQueued_ = false;
      if (c->IsDestroyed() || c->started_ || !c->enabledCalled_) continue;
      // Set before the call, so a Start that disables and re-enables its own component is not
      // queued twice.
      c->started_ = true;
      c->Start();
    }
  }
}

// ---------------------------------------------------------------- Engine: lifecycle

GameObject& Engine::CreateObject(std::string name) {
  auto go = std::make_shared<GameObject>(std::move(name));
  // Objects made while a scene is being built belong to that scene, even if another one is active.
  go->sceneHandle_ = buildingScene_ ? buildingScene_ : scenes_.activeHandle_;
  objects_.push_back(go);
  return *go;
}

void Engine::OnAttached(Component& c) {
  if (c.receivesUpdates()) {
    ++c.gameObject().behaviourCount_;
    for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->push_back(&c);
  }
  // Inside a construction batch Awake waits for EndConstruction. Outside one it runs at once on an
  // active object, and on an inactive object it is left to OnActivated.
  if (constructionDepth_ > 0) {
    c.pendingAwake_ = true;
    pendingAwake_.push_back(&c);
  } else if (c.gameObject().activeInHierarchy()) {
    Awaken(c);
  }
}

void Engine::Awaken(Component& c) {
  c.awoken_ = true;
  c.pendingAwake_ = false;
  c.Awake();
  // Awake may have disabled or destroyed the component or switched its object off, so the
  // conditions are tested only now.
  if (c.enabled_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy()) Enable(c);
}

void Engine::Enable(Component& c) {
  if (c.enabledCalled_) return;
  // Set before the callback, so an OnEnable that disables its own component still gets the
  // matching OnDisable.
  c.enabledCalled_ = true;
  c.OnEnable();
  if (c.receivesUpdates() && !c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
  }
}

void Engine::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void Engine::EndConstruction() {
  // Batches nest, and only the end of the outermost one releases the waiting components.
  if (--constructionDepth_ > 0) return;
  std::vector<Component*> batch;
  batch.swap(pendingAwake_);
  for (Component* c : batch) {
    if (!c->pendingAwake_ || c->IsDestroyed()) continue;
    // Cleared for inactive objects too: OnActivated skips components with this flag, so they would
    // otherwise miss their Awake.
    c->pendingAwake_ = false;
    if (c->gameObject().activeInHierarchy()) Awaken(*c);
  }
}

void Engine::OnActivated(GameObject& go) {
  // A child that is switched off itself stays inactive under an active parent, so its subtree is
  // left alone.
  if (!go.activeSelf_ || go.IsDestroyed()) return;
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.pendingAwake_ || c.IsDestroyed()) continue;
    if (!c.awoken_)
      Awaken(c);
    else if (c.enabled_)
      Enable(c);
    if (!go.activeInHierarchy()) return;  // a callback switched it off again
  }
  // Callbacks may reparent objects, so the walk uses a copy of the child list.
  std::vector<Transform*> children = go.transform_.children();
  for (Transform* t : children) OnActivated(t->gameObject());
}

void Engine::OnDeactivated(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.IsDestroyed()) continue;
    Disable(c);
    // Routines outlive a mere disabling, so they are stopped here even for behaviours that Disable
    // had nothing to do for.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutines(*b);
  }
  std::vector<Transform*> children = go.transform_.children();
  for (Transform* t : children)
    if (t->gameObject().activeSelf_) OnDeactivated(t->gameObject());
}

void Engine::OnEnabledChanged(Component& c) {
  // Before Awake, or while the object is inactive, only the flag changes; Awaken or OnActivated
  // acts on it later.
  if (!c.awoken_ || c.IsDestroyed() || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_)
    Enable(c);
  else
    Disable(c);
}

// The mark goes on the root, so marking a child marks the hierarchy it hangs in.
void Engine::MarkSurvivesLoads(GameObject& obj) { obj.transform().root().gameObject().sceneHandle_ = kSurvivorScene; }

void Engine::QueueDestroy(Object& obj, float delay) {
  if (obj.destroyed_) return;
  if (delay > 0) {
    // The delay counts in scaled game time, and the weak reference does not keep the object alive.
    // destroyQueued_ stays unset, so an immediate destroy can still come first.
    delayedDestroys_.push_back({obj.weak_from_this(), time_.time + delay});
    return;
  }
  if (obj.destroyQueued_) return;
  obj.destroyQueued_ = true;
  destroyQueue_.push_back(obj.weak_from_this());
}

void Engine::DestroyNow(Object& obj) {
  if (obj.destroyed_) return;
  auto finish = [this](Component& c) {
    if (c.destroyed_) return;
    // OnDisable comes before OnDestroy; a component that was never awoken receives neither.
    Disable(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      StopRoutines(*b);
      CancelInvokes(*b, {});
    }
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    if (c.receivesUpdates()) --c.gameObject().behaviourCount_;
    listsDirty_ = true;
  };
  if (auto* go = dynamic_cast<GameObject*>(&obj)) {
    // Callbacks first, parents before children, while the hierarchy is still whole.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
      subtree.push_back(&g);
      for (Transform* t : g.transform_.children()) collect(t->gameObject());
    };
    collect(*go);
    for (GameObject* g : subtree)
      for (size_t i = 0; i < g->components_.size(); ++i) finish(*g->components_[i]);
    // Marked only after the whole subtree's callbacks, so none of them sees a half-destroyed set
    // of game objects.
    for (GameObject* g : subtree) g->destroyed_ = true;
    // The parent lives on and must drop its pointer to this transform; links inside the subtree
    // need no such care.
    if (Transform* p = go->transform_.parent()) std::erase(p->children_, &go->transform_);
    go->transform_.parent_ = nullptr;
    go->transform_.Touch();  // its world pose changed: caches keyed on change stamps must see it
  } else if (auto* c = dynamic_cast<Component*>(&obj)) {
    finish(*c);
  }
  listsDirty_ = true;
}

void Engine::FlushDestroys() {
  for (auto& d : delayedDestroys_)
    if (d.at <= time_.time + kTimeEpsilon)
      if (auto o = d.target.lock()) {
        // A zero delay takes the path that leaves delayedDestroys_ alone, so calling it during
        // this walk is allowed.
        QueueDestroy(*o, 0);
        // An emptied reference counts as expired, so the erase below removes handled entries along
        // with those whose object is already gone.
        d.target.reset();
      }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.target.expired(); });
  // OnDestroy may destroy more; bounded so a cycle of destroy calls cannot hang the frame.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<std::weak_ptr<Object>> batch;
    // Requests made by this batch go into the emptied queue for the next round; any left after the
    // last round wait for the next flush.
    batch.swap(destroyQueue_);
    for (auto& w : batch)
      if (auto o = w.lock()) DestroyNow(*o);
  }
}

void Engine::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  std::erase_if(routines_,
                [](const std::unique_ptr<RoutineRun>& r) { return !r->running && (r->done || r->stopRequested); });
  auto dead = [](Component* c) { return c->IsDestroyed(); };
  std::erase_if(behaviours_, dead);
  auto compact = [&dead](std::vector<Component*>& list, unsigned char lacks) {
    // Behaviours dropped here for lacking an override remain in behaviours_, so pause and focus
    // events still reach them.
    std::erase_if(list, [&](Component* c) { return dead(c) || (c->lacks_ & lacks); });
  };
  compact(fixedUpdaters_, Component::kLacksFixedUpdate);
  compact(updaters_, Component::kLacksUpdate);
  compact(lateUpdaters_, Component::kLacksLateUpdate);
  std::erase_if(pendingStarts_, dead);
  std::erase_if(pendingAwake_, dead);
  // Releasing components comes after the pointer lists are cleaned, since the tests above read
  // through those pointers.
  for (auto& go : objects_)
    std::erase_if(go->components_, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
  std::erase_if(objects_, [](const std::shared_ptr<GameObject>& go) { return go->IsDestroyed(); });
}

void Engine::ForEachActiveBehaviour(const std::function<void(Component&)>& fn) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    // enabledCalled_ limits the events to behaviours that are between OnEnable and OnDisable.
    if (c->enabledCalled_ && !c->IsDestroyed()) fn(*c);
  }
}

void Engine::SendTriggerEnter(GameObject& go, Collider& other) {
  // A handler may add or destroy components; walk a snapshot.
  std::vector<std::shared_ptr<Component>> snapshot = go.components_;
  // Disabled components receive the call too; only destroyed ones are passed over.
  for (auto& c : snapshot)
    if (!c->IsDestroyed()) c->OnTriggerEnter(other);
}

void Engine::SetApplicationPause(bool paused) {
  ForEachActiveBehaviour([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
  ForEachActiveBehaviour([focused](Component& c) { c.OnApplicationFocus(focused); });
}
