#pragma once
// The windowed game's live frames on the steady clock, until it quits: a blocking loop paced to
// the frame cap on the desktop, the browser's animation frame in a page. While the player is away
// (minimised, hidden, in the background or another tab) the game's time is held: nothing moves,
// and it goes on where it was on return. Used by Window.cpp.
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "frontend/GameWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Notices.h"

// Tells the player once, in the game, when the store first fails to keep a change.
class UnsavedProgressNotice {
 public:
  void Check(const Engine& engine) {
    if (told_) return;
    const std::string problem = engine.prefs().SaveProblem();
    if (problem.empty()) return;
    told_ = true;
    Notices::Get().Post("Progress cannot be saved: " + problem +
                        ".\n\nWhat you win or buy now is lost when the game closes.");
  }

 private:
  bool told_ = false;
};

// What a live run plays with; the window goes before the engine.
struct LiveGame {
  std::unique_ptr<Engine> engine;
  HoldableClock& clock;  // the engine's
  std::unique_ptr<GameWindow> window;
  AppOptions options;
  UnsavedProgressNotice unsaved;
};

// Plays until the player quits (the desktop then leaves the process at once, the store closed)
// or --seconds of game time pass. In a page it returns at once, keeping the game for the frames
// the browser calls from then on.
void PlayLive(std::unique_ptr<LiveGame> game);
