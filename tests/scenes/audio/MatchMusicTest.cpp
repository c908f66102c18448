// The match's music on the music holder: the arena's theme, faster over the clock's last seconds,
// a sting as a result opens and then the menu theme.
#include <gtest/gtest.h>

#include <memory>

#include "match/Timer.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenes/audio/MatchMusic.h"

// Checks the tempo rule as a plain function, then takes one match through its music against a
// backend that records each start and pitch change. The second test steers MatchMusic only through
// the timer's fields and the win panel's active state, with an engine step after each change. Its
// stages form one run, so each relies on the state the one before left.
TEST(MatchMusicTest, TheTempoRisesEvenlyOverTheLastTenSeconds) {
  struct Case {
    int secondsLeft;
    float tempo;
  };
  // Each second below ten adds 0.015: 5 left gives 1 + 5 * 0.015 = 1.075, and 1 left gives 1.135.
  // The rise is clamped at both ends, so 11 stays at 1 and -4 at 1.15.
  for (const Case& c :
       {Case{60, 1}, Case{11, 1}, Case{10, 1}, Case{5, 1.075f}, Case{1, 1.135f}, Case{0, 1.15f}, Case{-4, 1.15f}})
    EXPECT_FLOAT_EQ(MatchMusic::TempoFor(c.secondsLeft), c.tempo) << c.secondsLeft;
}

TEST(MatchMusicTest, ThemeRushStingThenTheMenuTheme) {
  Engine engine;
  auto rec = std::make_shared<RecordingAudioBackend>();
  // Set before any source plays, or the theme's start would not be recorded.
  AudioSystem::Current().SetBackend(rec);
  GameObject& holder = GameObject::Create("MusicController");
  auto& bg = GameObject::Create("BGMusic").AddComponent<AudioSource>();
  auto& music = holder.AddComponent<MusicController>();
  music.BGMusic = bg;
  music.menuTheme = AudioClip::Create("menu", 80, "theme_menu");
  auto& timer = GameObject::Create("Timer").AddComponent<Timer>();
  GameObject& win = GameObject::Create("WinPanel");
  win.SetActive(false);
  GameObject& matchObject = GameObject::Create("MatchAudio");
  auto& match = matchObject.AddComponent<MatchMusic>();
  match.timer = timer;
  match.winPanel = win;
  match.theme = MatchMusic::ArenaTheme(1);
  match.winSting = AudioClip::Create("win", 3, "sting_win");
  match.loseSting = AudioClip::Create("lose", 3, "sting_lose");
  engine.Step(0.1);
  ASSERT_FALSE(rec->started().empty());
  EXPECT_EQ(rec->started().back().clip->recipe(), "theme_arena_1");
  EXPECT_TRUE(rec->started().back().loop);

  timer.timerIsRunning = true;
  timer.timeRemaining = 30;
  engine.Step(0.1);
  EXPECT_TRUE(rec->pitchChanges().empty()) << "sped up before the rush";
  // Six seconds into the rush, so the expected pitch is 1 + 6 * 0.015 = 1.09.
  timer.timeRemaining = 4;
  engine.Step(0.1);
  ASSERT_FALSE(rec->pitchChanges().empty());
  EXPECT_FLOAT_EQ(rec->pitchChanges().back().pitch, MatchMusic::TempoFor(4));

  win.SetActive(true);
  engine.Step(0.1);
  EXPECT_EQ(rec->started().back().clip->recipe(), "sting_win");
  EXPECT_FALSE(rec->started().back().loop);
  EXPECT_FLOAT_EQ(rec->started().back().pitch, 1) << "the sting plays as written";
  // The sting is 3 seconds long: after these 2 it must still be the last start, and the next 1.2
  // carry the clock past its end.
  engine.Step(2);
  EXPECT_EQ(rec->started().back().clip->recipe(), "sting_win") << "the sting was cut short";
  engine.Step(1.2);
  EXPECT_EQ(rec->started().back().clip->recipe(), "theme_menu");
  // Counted before the destroy, so a theme started again on the way out would show as one start
  // more.
  const size_t started = rec->started().size();
  Object::Destroy(matchObject);
  engine.Step(0.1);
  EXPECT_EQ(rec->started().size(), started) << "leaving restarted the menu theme that was playing";
}
