// Esc, Start and B in the real scenes: each screen, panel and popup goes back its own way.
#include <gtest/gtest.h>

#include <string>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ScreensFixture.h"

namespace {
// Presses back in the real scenes and checks where each press leads: a match pauses or resumes, a
// result panel leaves for the main menu, and a menu closes its top panel or goes back one screen.
// Outcomes are read from the panels' active state, the time scale and the active scene's name, and
// a true result from Back means that something took the press. The quit test does without the
// fixture and builds its own engine for each of the two ways to the question.
class BackActionsTest : public ScreensFixture {
 protected:
  static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(BackActionsTest, InAMatchBackPausesAndResumesAsOftenAsItIsPressed) {
  UI_Manager* ui = StartMatch();
  ASSERT_NE(ui, nullptr);
  for (int press = 0; press < 20; ++press) {
    ASSERT_TRUE(Back());
    // Press 0 pauses, press 1 resumes, and so on; the last one, press 19, resumes, so the match is
    // running again after the loop.
    const bool paused = press % 2 == 0;
    EXPECT_EQ(ui->PausePanel->activeSelf(), paused) << "press " << press;
    EXPECT_EQ(Time::timeScale(), paused ? 0 : 1) << "press " << press;
  }
  ASSERT_TRUE(Back());  // paused; its main menu button leaves behind the loading cover
  ui->MainMenu();
  // Read after MainMenu has run, so it holds whatever leaving set; the press that follows must
  // change neither it nor the pause panel.
  const double scale = Time::timeScale();
  EXPECT_TRUE(Back()) << "the loading cover takes the press";
  EXPECT_FALSE(ui->PausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), scale);
}

TEST_F(BackActionsTest, OnTheResultPanelsBackLeavesForTheMainMenuAsTheirMainMenuButtonDoes) {
  for (const bool won : {true, false}) {
    UI_Manager* ui = StartMatch();
    ASSERT_NE(ui, nullptr);
    won ? ui->WinGame() : ui->LoseGame();
    engine.Step(kFrame);
    GameObject& panel = won ? *ui->WinPanel : *ui->LosePanel;
    ASSERT_TRUE(panel.activeSelf());
    ASSERT_EQ(Time::timeScale(), 0);
    ASSERT_TRUE(Back()) << (won ? "win" : "lose");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(ui->isLeaving());
    EXPECT_TRUE(ui->LoadingPanel->activeSelf());
    // The result had stopped time at 0, and leaving has to start it again before the menu comes.
    EXPECT_EQ(Time::timeScale(), 1);
    // Waiting for the menu also ends this round cleanly, as the next one starts another match on
    // the same engine.
    WaitForScene("MainMenu");
  }
}

TEST_F(BackActionsTest, InTheMenusBackClosesTheTopPanelOrGoesBackOneScreen) {
  Open("MainMenu");
  EXPECT_TRUE(Back()) << "the main menu asks whether to quit";
  EXPECT_TRUE(Shown("QuitPanel"));
  EXPECT_TRUE(Back()) << "the way back cancels";
  EXPECT_FALSE(Shown("QuitPanel"));
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  GameObject::Find("SettingsButton")->GetComponent<Button>()->onClick.Invoke();
  ASSERT_TRUE(Shown("SettingPanel"));
  EXPECT_TRUE(Back());
  EXPECT_FALSE(Shown("SettingPanel"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");

  Open("EnvSelection");
  EXPECT_TRUE(Back());
  WaitForScene("CharacterSelection");
  EXPECT_TRUE(Back());
  WaitForScene("MainMenu");

  Open("Customizations");
  GameObject* broke = nullptr;
  // Walks the engine's own object list instead of asking by name, and the panel is then raised by
  // hand, without trying to buy anything.
  for (auto& go : engine.objects())
    if (go->name == "NotEnoughCoinsPanel") broke = go.get();
  ASSERT_NE(broke, nullptr);
  broke->SetActive(true);
  EXPECT_TRUE(Back());
  EXPECT_FALSE(broke->activeSelf()) << "the popup closes first";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Customizations");
  // The same press now finds no popup in the way, so it leaves the screen.
  EXPECT_TRUE(Back());
  WaitForScene("CharacterSelection");
}

// Quitting from the main menu's question or from the settings' Quit button, with nothing stored lost.
TEST(QuitTest, QuitAsksFirstThenQuitsWithTheStoreIntact) {
  constexpr double kFrame = 1.0 / 60.0;
  for (const bool fromSettings : {false, true}) {
    // A new engine for each round, so the quit requested in the first cannot pass for the
    // second's.
    Engine fresh;
    Screen::SetResolution(1920, 1080, false);
    RegisterGameScenes(fresh.scenes());
    PlayerPrefs::SetInt(PrefKeys::Coins, 1234);
    SceneManager::LoadSceneAsync("MainMenu");
    // Waits up to 600 frames, or 10 seconds, and stops as soon as the menu is the active scene;
    // the extra step after it gives the menu one more frame.
    for (int i = 0; i < 600 && SceneManager::GetActiveScene().name != "MainMenu"; ++i) fresh.Step(kFrame);
    fresh.Step(kFrame);
    if (fromSettings) {
      GameObject::Find("SettingsButton")->GetComponent<Button>()->onClick.Invoke();
      GameObject::Find("QuitGameButton")->GetComponent<Button>()->onClick.Invoke();
    } else {
      EventSystem::current().Back();
    }
    fresh.Step(kFrame);
    ASSERT_NE(GameObject::Find("QuitPanel"), nullptr) << fromSettings;
    EXPECT_FALSE(fresh.quitRequested()) << "nothing quits before the answer";
    GameObject::Find("QuitButton")->GetComponent<Button>()->onClick.Invoke();
    fresh.Step(kFrame);
    EXPECT_TRUE(fresh.quitRequested()) << fromSettings;
    // The coins stored before the menu loaded must still read the same after the quit was asked
    // for.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 1234);
  }
}
}  // namespace
