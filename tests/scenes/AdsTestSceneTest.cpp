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
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace {
// Runs the ads test scene and the main menu in an Engine that the tests step by hand. The
// constructor registers the game's scenes, and Load queues one by name and then takes two frames,
// so its objects are standing before a test looks them up. The tests find objects by name, press a
// button by invoking its onClick, and step once more before reading the result. Logging is a
// static switch that outlives the engine, so the destructor leaves it on for whichever test runs
// next.
struct AdsTestSceneTest : ::testing::Test {
  AdsTestSceneTest() { RegisterGameScenes(engine.scenes()); }
  ~AdsTestSceneTest() override { Debug::SetLogEnabled(true); }
  void Load(const char* scene) {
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
    // An assert and not an expectation, since the next line goes through the pointer; the message
    // tells which name was missing.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_NE(button->GetComponent<Button>(), nullptr) << name;
  }
}

TEST_F(AdsTestSceneTest, TheMainMenuLeadsThereInADevelopmentBuildOnly) {
  Load("MainMenu");
  GameObject* entry = GameObject::Find("AdsTestButton");
  // Checked in both directions: a development build without the button fails, and so does any
  // other build that has it.
  ASSERT_EQ(entry != nullptr, Application::isDevelopmentBuild());
  if (!entry) return;
  EXPECT_NE(entry->GetComponent<KelmorAdsMenuItem>(), nullptr);
  entry->GetComponent<Button>()->onClick.Invoke();
  // One frame after the press is enough for the active scene's name to change.
  engine.Step(1.0 / 60);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "AdsTest");
}
}  // namespace

namespace {
// Touching edges do not count: the rows sit exactly one row height apart.
bool Overlap(const Rect& a, const Rect& b) {
  // With rows at y 0 to 40 and 40 to 80, the last test asks 40 + 0.5 < 40, which is false, so
  // touching rows are apart. Overlaps of up to half a pixel are let through as well.
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.max().x && b.x + kSlack < a.max().x && a.y + kSlack < b.max().y && b.y + kSlack < a.max().y;
}

TEST_F(AdsTestSceneTest, TheListingKeepsItsTitleRowsAndCloseButtonApartUprightAndWide) {
  for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetResolution(w, h, false);
    // Loaded again after each change of resolution, so that the panel and its listing are built
    // for the new size.
    Load("AdsTest");
    GameObject::Find("ShowAddIdsButton")->GetComponent<Button>()->onClick.Invoke();
    engine.Step(1.0 / 60);
    const Vector2 screen{static_cast<float>(w), static_cast<float>(h)};
    const Rect title = ScreenRectOf(*GameObject::Find("AddIdsTitle"), screen);
    const Rect close = ScreenRectOf(*GameObject::Find("CloseAddIdsButton"), screen);
    EXPECT_FALSE(Overlap(title, close));
    RectTransform* content = FindObjectOfType<KelmorAdsTest>()->IdsScrollview->content.get();
    ASSERT_NE(content, nullptr);
    std::vector<Rect> rows;
    for (Transform* row : content->transform().children()) rows.push_back(ScreenRectOf(row->gameObject(), screen));
    // A minimum count, because an empty listing would pass the pairwise check below without
    // comparing anything.
    ASSERT_GE(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = i + 1; j < rows.size(); ++j) EXPECT_FALSE(Overlap(rows[i], rows[j])) << i << " " << j;
    // The rows' text is sized for the width: about 0.6 of its size per character, the longest
    // row (the AdMob id) fits on two lines.
    const Text* label = content->gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    // Takes the canvas as 1080 units high at every resolution: 720x1280 gives a width of 607.5,
    // 1080x2400 gives 486 and 1280x720 gives 1920.
    const float canvasWidth = 1080.f * static_cast<float>(w) / static_cast<float>(h);
    // A line of 38 characters must fit in what the margins leave. At 607.5 wide that is 516.5, so
    // the font size has to stay below about 22.6; at 486 wide it is 395, or about 17.3.
    EXPECT_LT(0.6f * static_cast<float>(label->fontSize) * 38, canvasWidth - 2 * 16 - 40 - 20 + 1);
  }
}
}  // namespace
