/*
 * Covers the arena screen: which arenas are locked, how one is unlocked through a rewarded ad,
 * where the row scrolls, and how a choice starts the match. Build lays out the scroll view and the
 * cards, and a first Step then lets the component start. Lock state lives in PlayerPrefs and is
 * shown by a lock object and a button per arena, so the tests check both the stored flag and what
 * is on screen. The ad tests need an AdObject alive during the call.
 */
#include <gtest/gtest.h>

#include "ads/AdObject.h"
#include "game/PrefKeys.h"
#include "menus/EnvSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// Three arenas in a row inside a scroll view, as the arena screen lays them out.
struct EnvSelectionTest : ::testing::Test {
  Engine engine;
  EnvSelection* env = nullptr;
  RectTransform* content = nullptr;
  std::vector<RectTransform*> cards;

  // Sizes are given in pixels, as the canvas does not scale them. The defaults leave a scroll span
  // of 1800 - 1000 = 800, on which the scroll test's numbers rest.
  void Build(int arenas, float contentWidth = 1800, float viewportWidth = 1000) {
    Screen::SetResolution(1920, 1080, false);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& view = Ui("View", canvas, {viewportWidth, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& c = Ui("Content", view, {contentWidth, 400});
    content = c.GetComponent<RectTransform>();
    // The normalized position is derived from the sizes of content and viewport, so both must be
    // assigned before it is used.
    scroll.content = *content;
    scroll.viewport = *view.GetComponent<RectTransform>();
    env = &GameObject::Create("Env").AddComponent<EnvSelection>();
    env->m_ScrolRect = scroll;
    for (int i = 0; i < arenas; ++i) {
      GameObject& card = Ui("Card", c, {200, 200});
      cards.push_back(card.GetComponent<RectTransform>());
      // Buttons and locks are parallel lists: index i in either one belongs to arena i, as do the
      // card and its stored flag.
      env->envBtns.emplace_back(card.AddComponent<Button>());
      env->Locks.emplace_back(Ui("Lock", card, {200, 200}));
    }
  }

  GameObject& Ui(const char* name, GameObject& parent, Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&parent.transform());
    go.AddComponent<RectTransform>().sizeDelta = size;
    return go;
  }

  // Both predicates look at the lock object and the button together. They are not opposites: a
  // hidden lock over a disabled button satisfies neither, which is why the flag test below asserts
  // the two of them.
  bool Unlocked(int i) const { return !env->Locks[i]->activeSelf() && env->envBtns[i]->interactable; }
  bool Locked(int i) const { return env->Locks[i]->activeSelf() && !env->envBtns[i]->interactable; }
  float Scroll() const { return env->m_ScrolRect->horizontalNormalizedPosition(); }
};

TEST_F(EnvSelectionTest, FreshInstallShowsArenaZeroUnlockedAndTheOthersLocked) {
  Build(3);
  engine.Step(1.0 / 60);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::EnvUnlocked(0)), 1);
  EXPECT_TRUE(Unlocked(0));
  EXPECT_TRUE(Locked(1));
  EXPECT_TRUE(Locked(2));
}

// The same screen is reused for all four flags, so ResetButtons must also lock again: flag 2
// follows flag 1 and has to close the arena that was just opened.
TEST_F(EnvSelectionTest, OnlyAFlagOfExactlyOneUnlocks) {
  const struct {
    int flag;
    bool unlocked;
  } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  Build(2);
  for (auto c : cases) {
    PlayerPrefs::SetInt(PrefKeys::EnvUnlocked(1), c.flag);
    env->ResetButtons();
    EXPECT_EQ(Unlocked(1), c.unlocked) << "flag " << c.flag;
    EXPECT_EQ(Locked(1), !c.unlocked) << "flag " << c.flag;
  }
}

// The arena is granted at the request, while the rewarded ad (with no callback) is on screen.
TEST_F(EnvSelectionTest, UnlockAsksForTheRewardedAdAndGrantsAtOnce) {
  Build(3);
  AdObject ads;
  ads.net->SetReady(AddIds::AppLovinRVId, true);
  engine.Step(1.0 / 60);
  env->envBtns[2]->gameObject().name = "Jungle";
  env->UnlockEnv(2);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show rewarded " + AddIds::AppLovinRVId}));
  // With no reward callback pending, the stored flag below can only come from UnlockEnv itself.
  EXPECT_TRUE(AddsCalling::Reward.empty());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::EnvUnlocked(2)), 1);
  EXPECT_TRUE(Unlocked(2));
  EXPECT_TRUE(Locked(1));
}

// No AdObject exists here, so the request cannot be made and the flag must stay 0.
TEST_F(EnvSelectionTest, UnlockWithoutTheAdFacadeDoesNothing) {
  Build(3);
  engine.Step(1.0 / 60);
  env->UnlockEnv(2);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::EnvUnlocked(2)), 0);
  EXPECT_TRUE(Locked(2));
}

// Past the low range the result is p - 0.4, with p clamped to 1 first, so x = 1200 gives 1 - 0.4 =
// 0.6. Results are not clamped, as the -0.2 shows. Children 3 and 4 are the last two of five and
// get 0.8 whatever their x; by position alone, x = 0 would fall in the low range.
TEST_F(EnvSelectionTest, ScrollPositionsOfTheTargetElement) {
  // span = 1800 - 1000 = 800; p = x / 800.
  const struct {
    int child;
    float x;
    float expected;
  } cases[] = {
      {0, 80, -0.2f},   // p 0.1 < 0.2
      {0, 400, 0.1f},   // p 0.5: p - 0.4
      {1, 1200, 0.6f},  // p 1.5 clamps to 1: 1 - 0.4
      {3, 0, 0.8f},     // one of the last two children
      {4, 0, 0.8f},
  };
  Build(5);
  for (auto c : cases) {
    cards[c.child]->anchoredPosition.x = c.x;
    env->ScrollToTargetElement(*cards[c.child]);
    EXPECT_NEAR(Scroll(), c.expected, 1e-4f) << "child " << c.child << " at " << c.x;
  }
}

// In a row of two, both children count as the last two, so the starting scroll is 0.8 whichever
// one is the target.
TEST_F(EnvSelectionTest, ARowOfTwoStartsScrolledToPointEight) {
  Build(2);
  engine.Step(1.0 / 60);
  EXPECT_NEAR(Scroll(), 0.8f, 1e-4f);
}

TEST_F(EnvSelectionTest, SelectStoresTheArenaAndLoadsTheMatchBehindTheLoadingCover) {
  // The name has to match the one SelectEnv loads, since the switch is checked by that name.
  engine.scenes().Register("Controller", [] { GameObject::Create("MatchRoot"); });
  Build(3);
  GameObject& cover = GameObject::Create("Loading");
  cover.SetActive(false);
  env->LoadingPanel = cover;
  AdObject ads;
  ads.net->SetReady(AddIds::AppLovinInterstitialId, true);
  // Storing the arena, asking for the ad and raising the cover all happen inside this call; the
  // new scene is looked for after the next frame.
  env->SelectEnv(2);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Env), 2);
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show interstitial " + AddIds::AppLovinInterstitialId}));
  EXPECT_TRUE(cover.activeSelf());
  engine.Step(1.0 / 60);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Controller");
}

}  // namespace
