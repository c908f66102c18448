#pragma once
// The match clock: counts whole seconds down from timeRemaining, one tick per second of game time
// (a pause holds it), shows one second more than remains (" 01: 30"; never 0), turns red for the
// last ten seconds and calls GameController::TimerEnd once the time is up.
// Timeline for a length of N from Init: second 1 shows N, second k shows N - k + 1, second N shows
// 1 with timeRemaining 0, second N + 1 still shows 1 and ends the match. Red from the tick that
// shows 9. A length of 0 ends the match on the first tick.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class Timer : public Behaviour {
 public:
  Timer();

  int timeRemaining = 0;  // seconds
  bool timerIsRunning = false;
  Ref<Text> timeText;

  void Init();
  void Tick();
  void DisplayTime(float timeToDisplay);
  // Stops the clock for good: TimerEnd will not be called.
  void DisableTimer();

 private:
  void SetRed();
  void TraceClock();
  std::string tracedText_;
  bool tracedRed_ = false;
};
