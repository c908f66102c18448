#pragma once
// The source of real time for the engine loop. The window runs on SteadyClock; tests and headless
// runs on ManualClock, which moves only when told, so "advance 1.5 s of real time" is exact.
#include <chrono>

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
