// The engine's scheduler: resumable routines and calls by name.
#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
// Slack in seconds, so rounding in summed frame times does not hold a due wait back a frame: a
// wait until 1.0 is ready at 0.9999995.
constexpr double kTimeEpsilon = 1e-6;
}

// ---------------------------------------------------------------- Routine plumbing

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The coroutine frame held so far has this object as its owner, so it is destroyed before the
    // other's is taken over.
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// A finished nested routine hands control straight to the routine awaiting it, within the same
// resume. A finished top routine marks the run done and returns to ResumeRun through the no-op
// coroutine.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.run) p.run->leaf = p.parent;
    return p.parent;
  }
  if (p.run) p.run->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Debug::LogError("a routine threw an exception; routines must not throw");
  std::terminate();
}

// The child joins the caller's run and becomes its leaf, the coroutine to resume next. Returning
// its handle starts it at once, with no frame in between.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
  auto& child = h_.promise();
  child.run = caller.promise().run;
  child.parent = caller;
  if (child.run) child.run->leaf = h_;
  return h_;
}

void RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineRun* run = h.promise().run;
  if (!run) return;
  // The wait moves into the run because that is where RunRoutines tests it; the coroutine stays
  // suspended until then.
  run->wait = std::move(wait);
  run->leaf = h;
}

namespace {
RoutineWait MakeWait(RoutineWait::Kind kind, double until) {
  RoutineWait w;
  w.kind = kind;
  w.until = until;
  // RunRoutines resumes a run only in a frame after this stamp, so even a wait of 0 seconds lasts
  // until the next frame.
  w.frame = Engine::Current().frameCount();
  return w;
}
}  // namespace

WaitForSeconds::WaitForSeconds(float seconds) {
  // The deadline counts from construction: 0.5 seconds asked for at time 2.0 ends at 2.5.
  wait = MakeWait(RoutineWait::Kind::Scaled, Engine::Current().time().time + seconds);
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) {
  wait = MakeWait(RoutineWait::Kind::Realtime, Engine::Current().clock().Now() + seconds);
}

NextFrame::NextFrame() { wait = MakeWait(RoutineWait::Kind::NextFrame, 0); }

WaitUntil::WaitUntil(std::function<bool()> predicate) {
  wait = MakeWait(RoutineWait::Kind::Until, 0);
  wait.predicate = std::move(predicate);
}

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() = default;

Coroutine Behaviour::StartCoroutine(Routine routine) {
  return Engine::Current().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopCoroutine(Coroutine c) { Engine::Current().StopRoutine(*this, c); }
void Behaviour::StopAllCoroutines() { Engine::Current().StopRoutines(*this); }

void Behaviour::RegisterInvokable(std::string name, std::function<void()> call) {
  invokables_[std::move(name)] = std::move(call);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  Engine::Current().ScheduleInvoke(*this, method, delay, 0);
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  if (repeatRate <= 0) {
    Debug::LogError("InvokeRepeating: the repeat rate must be above 0; calling '" + std::string(method) + "' once");
    // A rate of 0 is the scheduler's mark for a single call.
    repeatRate = 0;
  }
  Engine::Current().ScheduleInvoke(*this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(*this, {}); }
void Behaviour::CancelInvoke(std::string_view method) {
  // An empty name means every call to CancelInvokes, so it is stopped here rather than cancelling
  // them all.
  if (!method.empty()) Engine::Current().CancelInvokes(*this, method);
}
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvokes(*this, {}); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return !method.empty() && Engine::Current().HasInvokes(*this, method);
}

// ---------------------------------------------------------------- Engine: routines

Coroutine Engine::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine.handle()) return {};
  if (owner.IsDestroyed() || !owner.gameObject().activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                    "' is inactive");
    return {};
  }
  auto run = std::make_unique<RoutineRun>();
  RoutineRun& r = *run;
  r.id = nextRoutineId_++;
  r.owner = &owner;
  r.top = std::move(routine);
  // Awaiters reach the run through the promise, so this must be set before the first resume. The
  // run lives on the heap, and its address holds while routines_ grows.
  r.top.handle().promise().run = &r;
  r.leaf = r.top.handle();
  routines_.push_back(std::move(run));
  // The body runs up to its first wait inside this call. The run is already listed, so the routine
  // can be found and stopped during that stretch.
  ResumeRun(r);
  if (r.done) listsDirty_ = true;
  return Coroutine{r.id};
}

void Engine::ResumeRun(RoutineRun& run) {
  // Cleared before resuming, because the coroutine stores its next wait here while it runs.
  run.wait = {};
  run.running = true;
  run.leaf.resume();
  run.running = false;
}

void Engine::StopRoutine(Behaviour& owner, Coroutine c) {
  for (auto& r : routines_)
    if (r->id == c.id && r->owner == &owner) {
      // Stopping just sets a flag, so a routine can stop itself without its frame being destroyed
      // while it executes. Id and owner must both match.
      r->stopRequested = true;
      listsDirty_ = true;
    }
}

void Engine::StopRoutines(Behaviour& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner && !r->done) {
      r->stopRequested = true;
      listsDirty_ = true;
    }
}

void Engine::RunRoutines() {
  // Routines started during the loop are appended past this count. They have already run their
  // first stretch and are next looked at in a later call.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRun& r = *routines_[i];
    if (r.done || r.stopRequested || r.running) continue;
    const RoutineWait& w = r.wait;
    if (time_.frameCount <= w.frame) continue;
    bool ready = true;
    switch (w.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame:
        break;
      case RoutineWait::Kind::Scaled:
        ready = time_.time + kTimeEpsilon >= w.until;
        break;
      case RoutineWait::Kind::Realtime:
        ready = clock_->Now() + kTimeEpsilon >= w.until;
        break;
      case RoutineWait::Kind::Until:
        ready = w.predicate();
        break;
    }
    if (!ready) continue;
    ResumeRun(r);
    if (r.done) listsDirty_ = true;
  }
}

// ---------------------------------------------------------------- Engine: calls by name

void Engine::ScheduleInvoke(Behaviour& owner, std::string_view method, float delay, float rate) {
  if (owner.IsDestroyed()) return;
  if (!owner.invokables_.contains(std::string(method))) {
    Debug::LogError("Trying to Invoke method: " + owner.gameObject().name + "." + std::string(method) +
                    " couldn't be called.");
    return;
  }
  // A negative delay counts as 0.
  invocations_.push_back(
      {&owner, owner.weak_from_this(), std::string(method), time_.time + std::max(0.f, delay), rate});
}

void Engine::CancelInvokes(Behaviour& owner, std::string_view method) {
  // Entries are blanked, not erased, because a call made from RunInvokes may cancel others while
  // that loop is indexing the list.
  for (auto& inv : invocations_)
    if (inv.owner == &owner && (method.empty() || inv.method == method)) inv.owner = nullptr;
}

bool Engine::HasInvokes(const Behaviour& owner, std::string_view method) const {
  for (auto& inv : invocations_)
    if (inv.owner == &owner && (method.empty() || inv.method == method)) return true;
  return false;
}

void Engine::RunInvokes() {
  // Calls scheduled during the loop wait for the next run, even with no delay, so a method that
  // schedules itself again cannot keep the loop going.
  const size_t count = invocations_.size();
  for (size_t i = 0; i < count; ++i) {
    // A call may schedule or cancel others, so re-read the entry after every call.
    while (invocations_[i].owner && invocations_[i].next <= time_.time + kTimeEpsilon) {
      Invocation& inv = invocations_[i];
      // The raw owner pointer is used only after this lock succeeds, and the lock keeps the owner
      // alive through the call.
      auto alive = inv.alive.lock();
      if (!alive || alive->IsDestroyed()) {
        inv.owner = nullptr;
        break;
      }
      Behaviour* owner = inv.owner;
      auto it = owner->invokables_.find(inv.method);
      // The entry is updated before the call, which may grow the vector and leave inv dangling.
      // Adding the rate to the planned time avoids drift and catches up after a long frame: next
      // 1.0, rate 0.5 at time 2.1 calls three times and leaves 2.5.
      if (inv.rate > 0)
        inv.next += inv.rate;
      else
        inv.owner = nullptr;
      if (it != owner->invokables_.end()) {
        auto call = it->second;  // the call may re-register its own name
        call();
      }
    }
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return inv.owner == nullptr; });
}
