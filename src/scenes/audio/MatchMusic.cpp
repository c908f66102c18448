/*
 * Steps the shared music player through a match in one direction: theme, sting, menu theme. Update
 * polls the panels and the clock each frame, and stage_ makes sure each piece is started once and
 * not on every frame. Every method copes with a missing MusicController by doing nothing.
 */
#include "scenes/audio/MatchMusic.h"

#include <algorithm>
#include <array>
#include <string>

#include "match/Timer.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

std::shared_ptr<const AudioClip> MatchMusic::ArenaTheme(int arena) {
  static constexpr std::array<float, 3> kLengths{84.f, 92.f, 76.f};
  // Only the length wraps: arena 4 takes 92 s (4 % 3 = 1) but keeps its own name, "arena_music_4".
  // A negative index counts as 0.
  const int a = std::max(arena, 0);
  return AudioClip::Create("arena_music_" + std::to_string(a), kLengths[static_cast<size_t>(a % 3)],
                           "theme_arena_" + std::to_string(a));
}

float MatchMusic::TempoFor(int secondsLeft) {
  // With 4 seconds left `into` is 6 and the tempo 1 + 0.15 * 6 / 10 = 1.09.
  const int into = std::clamp(kRushSeconds - secondsLeft, 0, kRushSeconds);
  return 1 + (kRushTempo - 1) * static_cast<float>(into) / static_cast<float>(kRushSeconds);
}

void MatchMusic::Start() {
  if (MusicController* music = MusicController::instance.get()) music->PlayMusic(theme, true);
}

void MatchMusic::Update() {
  MusicController* music = MusicController::instance.get();
  if (!music) return;
  const bool won = winPanel && winPanel->activeInHierarchy();
  const bool lost = losePanel && losePanel->activeInHierarchy();
  switch (stage_) {
    case Stage::Theme:
      if (won || lost) {
        music->PlayMusic(won ? winSting : loseSting, false);
        stage_ = Stage::Sting;
      } else if (timer && timer->timerIsRunning) {
        music->SetMusicTempo(TempoFor(timer->timeRemaining));
      }
      break;
    case Stage::Sting:
      if (!music->IsMusicPlaying()) {
        music->PlayMenuTheme();
        stage_ = Stage::Menu;
      }
      break;
    case Stage::Menu:
      break;
  }
}

void MatchMusic::OnDestroy() {
  if (MusicController* music = MusicController::instance.get()) music->PlayMenuTheme();
}
