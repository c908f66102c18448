// The match scene as it loads: every UI_Manager object is there and every button is bound, the
// HUD fits 16:9 and 4:3 screens, and each arena hands over and plays its cut-scene into the match.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/PrefKeys.h"
#include "match/DropObj.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "match/SceneSetupController.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/TPMovementRB.h"
#include "scenes/AppServices.h"
#include "scenes/DialogView.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaLoader.h"

namespace {
// Loads the match scene together with an arena and checks the result before and during the first
// seconds of play. Load stores the chosen arena and role and then steps three frames, one each for
// the match scene, the arena on top of it and the hand-over between them; tests may look at the
// controller and the HUD only after that. Two parameterised fixtures build on the same base, one
// running over screen sizes and the other over every arena. This constant is the frame length that
// both Load and RunUntil step by.
constexpr double kFrame = 1.0 / 60.0;

// Shared by the plain tests and the two parameterised fixtures. It holds the engine, so each test
// starts with a new one.
class ControllerSceneTest : public ::testing::Test {
 protected:
  void Load(int arena, int role = 0) {
    RegisterGameScenes(engine.scenes());
    // The choices are stored before the scene is queued, so they are in place when it and the
    // arena load. The tutorial key is set for the role being loaded, not for the other one.
    PlayerPrefs::SetInt(PrefKeys::Env, arena);
    PlayerPrefs::SetInt(PrefKeys::Character, role);
    PlayerPrefs::SetInt(PrefKeys::Tutorial(role), 1);
    SceneManager::LoadSceneAsync("Controller");
    engine.Step(kFrame);  // the match scene
    engine.Step(kFrame);  // the arena on top of it
    engine.Step(kFrame);  // the hand-over
  }
  // Frames until `done` holds or `seconds` of game time have passed; true when it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    // Asks before each step, so a condition that already holds costs no frame. The limit is in
    // game time, which stands still at time scale 0, so use this only where time runs or the
    // condition is sure to come.
    for (double end = Time::timeAsDouble() + seconds; Time::timeAsDouble() < end; engine.Step(kFrame))
      if (done()) return true;
    // One last look, as the final step may have made the condition true just as the time ran out.
    return done();
  }
  Engine engine;
};

// Started past the menus with the rating armed: the prompt comes up over the match and holds its
// time as the pause does, until it is answered.
TEST_F(ControllerSceneTest, TheRatingPromptOverAMatchHoldsItsTimeUntilAnswered) {
  // The start-up scene is skipped here, so the services, with the view that draws the prompt, are
  // built by hand before the match loads.
  BuildAppServices();
  PlayerPrefs::SetInt(PrefKeys::CanShowRate, 1);
  Load(0);
  ASSERT_TRUE(RunUntil([] { return Dialogs::current() != nullptr; }, 10));
  engine.Step(kFrame);  // drawn
  EXPECT_EQ(Time::timeScale(), 0.f);
  const double frozenAt = Time::timeAsDouble();
  // Two seconds of frames go by, yet game time must be exactly the same afterwards, because each
  // frame adds nothing at scale 0.
  engine.RunFor(2);
  EXPECT_EQ(Time::timeAsDouble(), frozenAt);
  ASSERT_TRUE(DialogView::Dismiss());
  engine.Step(kFrame);
  EXPECT_EQ(Time::timeScale(), 1.f);
  engine.RunFor(1);
  // One second of frames should add about one second of game time; half of that is asked for,
  // which leaves room for an uneven start.
  EXPECT_GT(Time::timeAsDouble(), frozenAt + 0.5);
}

TEST_F(ControllerSceneTest, EveryHudObjectOfUiManagerIsSet) {
  Load(0);
  UI_Manager* ui = UI_Manager::instance.get();
  ASSERT_NE(ui, nullptr);
  // Each field is paired with its name so that a failure says which one is unset. A field added to
  // UI_Manager is covered only once it is listed here as well.
  const std::vector<std::pair<const char*, bool>> fields = {
      {"PausePanel", bool(ui->PausePanel)},
      {"WinPanel", bool(ui->WinPanel)},
      {"LosePanel", bool(ui->LosePanel)},
      {"LoadingPanel", bool(ui->LoadingPanel)},
      {"AdLoadingPanel", bool(ui->AdLoadingPanel)},
      {"hitEffect", bool(ui->hitEffect)},
      {"bananaEffect", bool(ui->bananaEffect)},
      {"freeCoinsBtn", bool(ui->freeCoinsBtn)},
      {"FadeImg", bool(ui->FadeImg)},
      {"runnerScore", bool(ui->runnerScore)},
      {"chaserScore", bool(ui->chaserScore)},
      {"WinCoins", bool(ui->WinCoins)},
      {"HintText", bool(ui->HintText)},
      {"LoseText", bool(ui->LoseText)},
      {"hintPanel", bool(ui->hintPanel)},
      {"jailedPanel", bool(ui->jailedPanel)},
      {"TutorialPanel", bool(ui->TutorialPanel)},
      {"runnerHint1", bool(ui->runnerHint1)},
      {"runnerHint2", bool(ui->runnerHint2)},
      {"runnerHint3", bool(ui->runnerHint3)},
      {"hunterHint1", bool(ui->hunterHint1)},
      {"hunterHint2", bool(ui->hunterHint2)},
      {"TutorialComplete", bool(ui->TutorialComplete)},
      {"TutorialStart", bool(ui->TutorialStart)},
  };
  for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
  EXPECT_EQ(ui->controls.size(), 4u);
  for (const auto& control : ui->controls) EXPECT_TRUE(control);

  GameController* game = GameController::instance.get();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->timer && game->timer->timeText);
  EXPECT_TRUE(game->RunnerPlayer && game->HunterPlayer && game->RunnerAI && game->HunterAI);
  EXPECT_TRUE(game->ExtraObjects && game->hudCanvas && game->hudSystem);
  EXPECT_TRUE(game->mainCam && game->thirdPersonCam && game->vCam && game->fpsCam && game->tutorialCam);
  // An exact match, so the clock must not have started counting down within the three frames of
  // Load.
  EXPECT_EQ(game->timer->timeRemaining, ArenaLoader::Load(0).arena->matchLength)
      << "the hand-over sets the arena's match length";
}

TEST_F(ControllerSceneTest, EveryButtonDoesSomething) {
  Load(0);
  int buttons = 0;
  // The argument asks for inactive objects too, so buttons on panels that are still hidden are
  // checked as well.
  for (Button* button : FindObjectsOfType<Button>(true)) {
    ++buttons;
    EXPECT_GT(button->onClick.listenerCount(), 0) << button->gameObject().name;
  }
  // Keeps the loop from passing on an empty or half-built HUD.
  EXPECT_GE(buttons, 14);
}

// Every UI rectangle lies on the screen, and the buttons of one panel do not overlap.
class HudLayout : public ControllerSceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HudLayout, FitsTheScreen) {
  const auto [width, height] = GetParam();
  Screen::SetResolution(width, height, false);
  Load(0);
  const Vector2 screen{float(width), float(height)};
  std::vector<std::pair<Transform*, Rect>> buttons;
  for (RectTransform* rect : FindObjectsOfType<RectTransform>(true)) {
    // Rectangles outside a canvas have no place on the screen to check.
    if (!rect->gameObject().GetComponentInParent<Canvas>()) continue;
    const Rect r = rect->ScreenRect(screen);
    const std::string name = rect->gameObject().name;
    // Half a pixel of tolerance on each side takes up rounding when the canvas is scaled.
    EXPECT_GE(r.x, -0.5f) << name;
    EXPECT_GE(r.y, -0.5f) << name;
    EXPECT_LE(r.x + r.width, screen.x + 0.5f) << name;
    EXPECT_LE(r.y + r.height, screen.y + 0.5f) << name;
    // The parent is kept with the rectangle because only buttons under the same parent are
    // compared; those on different panels may lie in the same place.
    if (rect->GetComponent<Button>()) buttons.emplace_back(rect->transform().parent(), r);
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      if (buttons[i].first != buttons[j].first) continue;
      const Rect& a = buttons[i].second;
      const Rect& b = buttons[j].second;
      // Touching counts as apart: a button from 0 to 100 beside one starting at 100 gives 100 <=
      // 100.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << "two buttons overlap under " << buttons[i].first->gameObject().name;
    }
}

// Two sizes at 16:9, then two at 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1024, 768},
                                           std::pair{1440, 1080}));

// Each arena: the hand-over gives the controller its points, bananas and length; the cut-scene
// camera is the main camera while it plays, and its end starts the match.
class ArenaHandOver : public ControllerSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArenaHandOver, CutsceneEndsInTheMatchStart) {
  Load(GetParam());
  auto* setup = FindObjectOfType<SceneSetupController>();
  ASSERT_NE(setup, nullptr);
  GameController& game = *GameController::instance;
  EXPECT_EQ(game.SpawnPoints, setup->SpawnPos) << "the same list object";
  EXPECT_GE(setup->SpawnPos->size(), 8u);
  EXPECT_GT(setup->Timer_, 0);
  // Without this an arena that hands over no bananas would skip the loop and pass.
  ASSERT_FALSE(game.pickableObjects.empty());
  for (const auto& banana : game.pickableObjects) {
    ASSERT_TRUE(banana && banana->TargetPos && banana->TargetHud && banana->anim && banana->outLine);
    auto* zone = banana->TargetPos->gameObject().GetComponent<DropObj>();
    ASSERT_NE(zone, nullptr);
    // The link has to run both ways: the banana names its target, and the zone on that target
    // names the same banana. Two zones swapped by mistake fail here.
    EXPECT_EQ(zone->relatedObj.get(), banana.get());
  }

  ASSERT_TRUE(setup->StartCutscene && setup->StartCutscene->activeSelf());
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(&Camera::main()->gameObject(), setup->StartCutscene.get());
  // The player is set once the match starts, so it serves as the signal that the cut-scene is
  // over. The limit is half a second past the longest one.
  ASSERT_TRUE(RunUntil([&] { return bool(game.player); }, 5.5)) << "the cut-scene lasts 3 to 5 s";
  EXPECT_FALSE(setup->StartCutscene->activeSelf());
  EXPECT_EQ(&Camera::main()->gameObject(), game.mainCam.get());
  EXPECT_EQ(game.runners.size(), 3u);
  EXPECT_EQ(game.hunters.size(), 3u);
}

// The range leaves out its end, so it runs from 0 to kArenaCount - 1 and takes in a new arena as
// soon as the count grows.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaHandOver, ::testing::Range(0, kArenaCount));
}  // namespace
