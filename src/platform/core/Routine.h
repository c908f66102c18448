#pragma once
// Resumable routines: C++20 coroutines started on a Behaviour with StartCoroutine.
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);      // game time; holds while the time scale is 0
//     co_await WaitForSecondsRealtime(1);  // real time; runs at time scale 0
//     co_await WaitUntil([&] { return done; });
//     co_await NextFrame{};
//     co_await OtherRoutine();             // runs the nested routine to its end first
//   }
//
// A started routine runs at once up to its first wait. Waiting routines are resumed once per frame,
// after Update, in the order they were started. A routine stops when it returns, when
// StopCoroutine / StopAllCoroutines is called, or when its object is deactivated or destroyed
// (disabling the behaviour alone does not stop it). A wait of zero seconds still waits a frame.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

class Behaviour;
struct RoutineRun;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;

  // Awaiting a routine runs it nested inside the caller.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
  void await_resume() const noexcept {}

  Handle handle() const { return h_; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Scaled, Realtime, Until } kind = Kind::None;
  double until = 0;         // Scaled: Time::timeAsDouble(); Realtime: realtimeSinceStartup
  std::uint64_t frame = 0;  // NextFrame: the frame it was asked in
  std::function<bool()> predicate;
};

// Base of the awaitable waits: records the wait on the running routine and suspends it.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSeconds : RoutineAwaiter {
  explicit WaitForSeconds(float seconds);
};
struct WaitForSecondsRealtime : RoutineAwaiter {
  explicit WaitForSecondsRealtime(float seconds);
};
struct NextFrame : RoutineAwaiter {
  NextFrame();
};
// Checked at once and then once per frame after Update.
struct WaitUntil : RoutineAwaiter {
  explicit WaitUntil(std::function<bool()> predicate);
  bool await_ready() const { return wait.predicate(); }
};

// A handle to a started routine, for StopCoroutine. Stays valid (and harmless) after the routine
// ended.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The scheduler's record of one started routine.
struct RoutineRun {
  std::uint64_t id = 0;
  Behaviour* owner = nullptr;
  Routine top;
  std::coroutine_handle<> leaf;  // innermost routine currently suspended
  RoutineWait wait;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
};
