// The ads test panel's scene: reachable by name with its own ad object, every button of the
// panel in it, and the main menu's way there in a development build only.
#include <gtest/gtest.h>

#include "ads/AddsCalling.h"
#include "ads/KelmorAdsMenuItem.h"
#include "ads/KelmorAdsTest.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenes/SceneList.h"

namespace {
// Checks the ads panel from two sides: opened directly by name, and reached through the main
// menu's entry. The constructor registers the game's scenes so that Load() can ask for them by
// name, and each test then looks up the objects the scene has made. The destructor turns logging
// back on because that switch is static and would carry over into later tests.
struct AdsTestSceneTest : ::testing::Test {
  AdsTestSceneTest() { RegisterGameScenes(engine.scenes()); }
  ~AdsTestSceneTest() override { Debug::SetLogEnabled(true); }
  void Load(const char* scene) {
    // This call just requests the scene; the two steps after it give the engine time to bring it
    // up before a test searches for objects.
    SceneManager::LoadSceneAsync(scene);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
  }
  Engine engine;
};

TEST_F(AdsTestSceneTest, StartedByNameThePanelHasTheFacadeAndEveryButton) {
  Load("AdsTest");
  EXPECT_NE(AddsCalling::Instance(), nullptr);
  EXPECT_NE(FindObjectOfType<KelmorAdsTest>(), nullptr);
  for (const char* name : {"ShowBannerButton",
                           "HideBannerButton",
                           "Banner Type",
                           "ShowInterstitialButton",
                           "ShowRewardedButton",
                           "ShowAppOpenButton",
                           "ShowNativeButton",
                           "HideNativeButton",
                           "NativeAdsControllerButton",
                           "RateUsButton",
                           "NativeRatingButton",
                           "MoreGamesButton",
                           "LoadAdsButton",
                           "DirectInterstitialButton",
                           "DirectAppOpenIntButton",
                           "DirectRewardedButton",
                           "DebuggerButton",
                           "ShowAddIdsButton",
                           "RemoveAdsButton",
                           "BackButton"}) {
    GameObject* button = GameObject::Find(name);
    // Stops at the first missing button, since the next check dereferences the pointer; the
    // streamed name tells which one it was.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_NE(button->GetComponent<Button>(), nullptr) << name;
  }
}

TEST_F(AdsTestSceneTest, TheMainMenuLeadsThereInADevelopmentBuildOnly) {
  Load("MainMenu");
  GameObject* entry = GameObject::Find("AdsTestButton");
  // Presence has to equal the build flag, so this also fails if the entry turns up in a release
  // build. There the test ends on the next line, with nothing to click.
  ASSERT_EQ(entry != nullptr, Application::isDevelopmentBuild());
  if (!entry) return;
  EXPECT_NE(entry->GetComponent<KelmorAdsMenuItem>(), nullptr);
  // Runs the button's listeners directly, without a pointer press, so the entry's place on the
  // screen does not matter here.
  entry->GetComponent<Button>()->onClick.Invoke();
  engine.Step(1.0 / 60);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "AdsTest");
}
}  // namespace
