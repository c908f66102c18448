// The match asks for the mouse to look only while it is in play, in the real match scene.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/UI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

class MouseLookGateTest : public ::testing::Test {
 protected:
  MouseLookGateTest() {
    Screen::SetResolution(1920, 1080, false);
    RegisterGameScenes(engine.scenes());
    PlayerPrefs::SetInt(PrefKeys::Character, 0);
    PlayerPrefs::SetInt(PrefKeys::Env, 0);
  }
  bool Looks() const { return Cursor::lockState() == CursorLockMode::Locked; }
  void Step() { engine.Step(kFrame); }
  // The scene up to the moment the player has the monkey (the cut-scene and start over).
  void PlayUntilInPlay() {
    SceneManager::LoadSceneAsync("Controller");
    for (int i = 0; i < 900 && !(GameController::instance && GameController::instance->player &&
                                 Input::playerControlsEnabled() && Looks());
         ++i)
      Step();
  }
  Engine engine;
};

TEST_F(MouseLookGateTest, ThePointerComesBackForEverythingThatIsNotPlayAndLookingResumesAfter) {
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  SceneManager::LoadSceneAsync("Controller");
  Step();
  Step();
  EXPECT_FALSE(Looks()) << "the opening cut-scene";
  PlayUntilInPlay();
  ASSERT_TRUE(Looks()) << "in play";
  UI_Manager* ui = UI_Manager::instance.get();
  ASSERT_NE(ui, nullptr);

  ui->PauseGame();
  Step();
  EXPECT_FALSE(Looks()) << "paused";
  EventSystem::current().Back();  // Esc resumes
  Step();
  EXPECT_TRUE(Looks()) << "resumed";

  Dialogs::Show(NativeDialog::MessagePopup("Title", "A popup"));
  Step();
  EXPECT_FALSE(Looks()) << "a popup is up";
  Dialogs::Dismiss();
  Step();
  EXPECT_TRUE(Looks()) << "the popup went";

  ui->runnerHint3->SetActive(true);  // a card that leaves play running
  Step();
  EXPECT_TRUE(Looks()) << "an in-play hint card";
  ui->runnerHint3->SetActive(false);

  ui->WinGame();
  Step();
  EXPECT_FALSE(Looks()) << "the result";
}

TEST_F(MouseLookGateTest, TheTourKeepsThePointerUntilItsEnd) {
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 0);
  SceneManager::LoadSceneAsync("Controller");
  for (int i = 0; i < 900 && !(UI_Manager::instance && UI_Manager::instance->TutorialStart &&
                               UI_Manager::instance->TutorialStart->activeInHierarchy());
       ++i)
    Step();
  ASSERT_TRUE(UI_Manager::instance->TutorialStart->activeInHierarchy());
  EXPECT_FALSE(Looks()) << "the tour's first card waits for Let's Go!";
}
}  // namespace

namespace {
// Hanging on a wall, the HUD names the key that jumps off it, as bound now.
TEST_F(MouseLookGateTest, AWallHangNamesTheJumpKey) {
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  PlayUntilInPlay();
  TPMovementRB* player = GameController::instance->player.get();
  ASSERT_NE(player, nullptr);
  Transform* found = GameObject::Find("HUD")->transform().Find("WallHangHint");
  ASSERT_NE(found, nullptr);
  GameObject* hint = &found->gameObject();
  EXPECT_FALSE(hint->activeSelf());
  player->SetEnabled(false);  // hold the hang still: its own check would end it on the ground
  player->_isWallHanging = true;
  KeyBindings keys;
  keys.jump = KeyCode::J;
  Input::SetBindings(keys);
  Step();
  ASSERT_TRUE(hint->activeSelf());
  EXPECT_EQ(hint->transform().Find("WallHangText")->gameObject().GetComponent<Text>()->text, "J: jump off the wall");
  player->_isWallHanging = false;
  engine.RunFor(1, kFrame);
  EXPECT_FALSE(hint->activeSelf()) << "gone once the hang ends";
}
}  // namespace
