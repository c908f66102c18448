#pragma once
// Holds the window's loop to a frame rate where the swap does not: vsync off, or a driver that
// ignores it. Each frame is given a deadline one interval after the last; a frame that finishes
// early waits for its deadline, one that runs late starts the next interval from now (it does not
// race to catch up). With vsync holding the rate already, the waits come out at about nothing.
class FramePacer {
 public:
  // framesPerSecond <= 0: no cap, never waits.
  explicit FramePacer(double framesPerSecond = 0) { SetRate(framesPerSecond); }
  void SetRate(double framesPerSecond);
  // The seconds to wait, at `now` (seconds on a steady clock), before the next frame starts.
  double WaitBeforeNextFrame(double now);

 private:
  double interval_ = 0;
  double deadline_ = -1;  // none yet
};
