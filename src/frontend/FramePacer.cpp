#include "frontend/FramePacer.h"

void FramePacer::SetRate(double framesPerSecond) {
  const double interval = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
  if (interval != interval_) deadline_ = -1;
  interval_ = interval;
}

double FramePacer::WaitBeforeNextFrame(double now) {
  if (interval_ <= 0) return 0;
  if (deadline_ < 0 || now >= deadline_) {  // the first frame, or one that ran late: go on now
    deadline_ = now + interval_;
    return 0;
  }
  const double wait = deadline_ - now;
  deadline_ += interval_;
  return wait;
}
