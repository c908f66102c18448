#pragma once
// The music of a match, on the music holder (MusicController::instance): the arena's own theme
// from the start, sped up over the clock's last kRushSeconds to kRushTempo, a sting when a result
// panel opens, then the menu theme; leaving the match hands the menu theme back. Presentation
// only: it reads the clock and the panels and changes nothing in the match.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AudioClip;
class GameObject;
class Timer;

class MatchMusic : public Behaviour {
 public:
  static constexpr int kRushSeconds = 10;
  static constexpr float kRushTempo = 1.15f;

  Ref<Timer> timer;
  Ref<GameObject> winPanel, losePanel;
  std::shared_ptr<const AudioClip> theme, winSting, loseSting;

  // The theme of arena `arena` (its own tempo, a loop of 76..92 s).
  static std::shared_ptr<const AudioClip> ArenaTheme(int arena);
  // The tempo for `secondsLeft` on a running clock: 1 until the rush, then rising evenly.
  static float TempoFor(int secondsLeft);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Stage { Theme, Sting, Menu };
  Stage stage_ = Stage::Theme;
};
