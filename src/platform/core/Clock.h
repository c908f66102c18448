#pragma once
// The source of real time for the engine loop. The window runs on a HoldableClock over
// SteadyClock; tests and headless runs on ManualClock, which moves only when told, so "advance
// 1.5 s of real time" is exact.
#include <chrono>
#include <memory>

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock was made; never goes backwards.
  virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }

 private:
  double now_ = 0;
};

// Another clock that can be held: while held it stands still, and released it goes on from where
// it stood, so the held span never counts. The window holds the game's time while the player is
// away (minimised or in the background).
class HoldableClock final : public Clock {
 public:
  explicit HoldableClock(std::unique_ptr<Clock> source) : source_(std::move(source)) {}
  double Now() const override { return held_ ? heldAt_ : source_->Now() - skipped_; }
  bool held() const { return held_; }
  void SetHeld(bool held) {
    if (held == held_) return;
    if (held)
      heldAt_ = source_->Now() - skipped_;
    else
      skipped_ = source_->Now() - heldAt_;
    held_ = held;
  }

 private:
  std::unique_ptr<Clock> source_;
  double skipped_ = 0;  // seconds held so far
  double heldAt_ = 0;
  bool held_ = false;
};
