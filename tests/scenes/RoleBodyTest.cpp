// Every stored "Character" value names one role everywhere: the shop previews the body the match
// then spawns for the player (0 the Runner's gorilla, any other value the Hunter's monkey), and
// the match reads the tutorial mark of that role.
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "menus/CharacterCustomizations.h"
#include "menus/Customizations.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/TPMovementRB.h"
#include "scenes/SceneList.h"

namespace {
// Runs the shop scene and then the match scene in one engine for each stored role, and compares
// the primary colour of the first skin in both, which stands for the whole body. The role is
// stored before either scene loads, and the flags on the player and on the match controller are
// held to the same expectation.
constexpr double kFrame = 1.0 / 60.0;

TEST(RoleBodyTest, TheShopAndTheMatchShowTheSameBodyForEveryStoredRole) {
  struct Case {
    int stored;
    bool hunter;
  };
  // 2 and -3 pin the rule that only 0 is the runner: code that asked for exactly 1 would get both
  // wrong.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-3, true}}) {
    Engine engine;
    RegisterGameScenes(engine.scenes());
    PlayerPrefs::SetInt(PrefKeys::Character, c.stored);
    // Both marks are set, so the match is no tutorial whichever role it reads. A mark looked up
    // with the raw value 2 or -3 would match neither.
    PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
    PlayerPrefs::SetInt(PrefKeys::Tutorial(1), 1);
    SceneManager::LoadSceneAsync("Customizations");
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    auto* shop = FindObjectOfType<CharacterCustomizations>();
    ASSERT_TRUE(shop && !shop->characterSkins.empty()) << c.stored;
    // Copied by value, so the comparison at the end does not depend on the shop's objects after
    // the next load.
    const Color shopFur = shop->characterSkins[0]->primary;

    SceneManager::LoadSceneAsync("Controller");
    auto* gc = GameController::instance.get();
    // The controller is read again after each step, as it may not exist until the scene is up. The
    // cap of 600 frames, ten seconds, turns a missing player into a failure instead of a hang.
    for (int i = 0; i < 600 && !(gc && gc->player); ++i) {
      engine.Step(kFrame);
      gc = GameController::instance.get();
    }
    ASSERT_TRUE(gc && gc->player) << c.stored << ": no player spawned";
    auto* dress = gc->player->gameObject().GetComponentInChildren<Customizations>();
    ASSERT_TRUE(dress && !dress->Skins.empty()) << c.stored;
    EXPECT_EQ(gc->player->isChaser, c.hunter) << c.stored;
    EXPECT_EQ(gc->playerIsChaser, c.hunter) << c.stored;
    EXPECT_FALSE(gc->isTutorial) << c.stored << ": the role's tutorial mark is \"Tutorial_0\" or \"Tutorial_1\"";
    const Color matchFur = dress->Skins[0]->primary;
    EXPECT_TRUE(shopFur.r == matchFur.r && shopFur.g == matchFur.g && shopFur.b == matchFur.b)
        << "\"Character\" " << c.stored << ": the shop shows another body than the match plays";
  }
}
}  // namespace
