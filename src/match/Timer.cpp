/*
 * Counts the match down in whole seconds. Init starts a repeating Tick, which lowers
 * timeRemaining, redraws the text and finally calls the controller's TimerEnd.
 */
#include "match/Timer.h"

#include <cmath>
#include <cstdio>

#include "game/MatchTrace.h"
#include "match/GameController.h"
#include "platform/ui/Text.h"

namespace {
const Color kRed(1, 0, 0, 1);
}

Timer::Timer() {
  // InvokeRepeating and CancelInvoke use this name, so the three strings must match.
  RegisterInvokable("Tick", [this] { Tick(); });
}

void Timer::Init() {
  timerIsRunning = true;
  InvokeRepeating("Tick", 1, 1);
}

void Timer::Tick() {
  if (!timerIsRunning) return;
  int t = timeRemaining;
  // Tests the value before it is lowered: at 9 the counter drops to 8, and the text, one ahead,
  // turns red showing 9.
  if (t <= 9) SetRed();
  if (t <= 0) {
    timeRemaining = 0;
    DisplayTime(0);
    // The repeat itself is not cancelled here; later ticks return at the check above.
    timerIsRunning = false;
    TraceClock();
    if (GameController* gc = GameController::instance.get()) gc->TimerEnd();
    return;
  }
  timeRemaining = t - 1;
  DisplayTime(static_cast<float>(t - 1));
  TraceClock();
}

void Timer::DisplayTime(float timeToDisplay) {
  // The text runs one second ahead of the counter: 89 becomes 90 and shows as " 01: 30".
  timeToDisplay += 1;
  // Whole minutes and seconds, as integers carried as floats.
  float minutes = static_cast<float>(static_cast<int>(std::floor(timeToDisplay / 60)));
  float seconds = static_cast<float>(static_cast<int>(std::floor(std::fmod(timeToDisplay, 60.f))));
  char text[32];
  std::snprintf(text, sizeof text, " %02d: %02d", static_cast<int>(minutes), static_cast<int>(seconds));
  if (timeText) timeText->text = text;
}

void Timer::DisableTimer() {
  timerIsRunning = false;
  CancelInvoke("Tick");
}

void Timer::SetRed() {
  if (timeText) timeText->color = kRed;
}

void Timer::TraceClock() {
  if (!timeText) return;
  bool red = timeText->color == kRed;
  // Emits only when the text or its colour has changed since the last trace.
  if (timeText->text == tracedText_ && red == tracedRed_) return;
  tracedText_ = timeText->text;
  tracedRed_ = red;
  MatchTrace::Emit("clock", {{"text", tracedText_}, {"red", red}});
}
