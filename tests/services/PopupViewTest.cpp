/*
 * Runs PopupView inside a real Engine, advancing time by hand and reading the result from the
 * dialog on screen, the log and the stored preferences. The fixture pins the network state and
 * swaps the URL opener for a recorder, so a link that would be opened ends up in a vector instead.
 * Tests seed preferences, call Start() to create the component and run its first frame, then press
 * buttons by index. Preferences that steer the first frame must be written before Start().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/PopupView.h"

namespace {

constexpr const char* kStorePage = "https://play.example/store/apps/details";

struct PopupViewTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> opened;

  void SetUp() override {
    // The flag is static and outlives the fixture. The no-internet test leaves it false, which
    // would carry over into whichever test runs next in the same process.
    PopupView::internet = true;  // a fresh program run
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetUrlOpener([this](const std::vector<std::string>& argv) {
      // Only the last argument, the link itself, is kept. Returning true tells the caller that the
      // open succeeded.
      opened.push_back(argv.back());
      return true;
    });
  }

  // One start of the component.
  PopupView& Start() {
    // The two fields are filled in after the component is added but before the first frame is
    // stepped, so code that runs in that frame already sees them.
    auto& popups = GameObject::Create("Popups").AddComponent<PopupView>();
    popups.storePage = kStorePage;
    popups.applicationId = "com.quillfen.tag";
    engine.Step(1.0 / 60);  // the first frame
    return popups;
  }
  static std::string TitleUp() { return Dialogs::current() ? Dialogs::current()->title : std::string("(none)"); }
};

// With nothing stored, the first start only writes CanShowRate = 1. The second start, in the same
// engine and so with the same preferences, finds the 1 and prompts.
TEST_F(PopupViewTest, TheFirstStartArmsThePromptAndTheNextPromptsAfterThreeSeconds) {
  PopupView& first = Start();
  engine.RunFor(5);
  EXPECT_EQ(TitleUp(), "(none)");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CanShowRate), 1);

  Object::Destroy(first.gameObject());
  Start();
  // Counting the frame inside Start(), at most about 2.917 seconds have passed after this call.
  // The next 0.1 brings it to about 3.017, so the three-second mark falls between the two checks.
  engine.RunFor(2.9);
  EXPECT_EQ(TitleUp(), "(none)");
  engine.RunFor(0.1);
  ASSERT_EQ(TitleUp(), "Like this game?");
  const NativeDialog& prompt = *Dialogs::current();
  EXPECT_EQ(prompt.message, "Please take a moment to rate it. Thanks for your support!");
  ASSERT_EQ(prompt.buttons.size(), 3u);
  EXPECT_EQ(prompt.buttons[0].label, "Rate Now");
  EXPECT_EQ(prompt.buttons[1].label, "Later");
  EXPECT_EQ(prompt.buttons[2].label, "");
}

TEST_F(PopupViewTest, ThePromptWaitsForGameTime) {
  // Writing the flag directly replaces the earlier start, so a single Start() is enough to reach
  // the prompt.
  PlayerPrefs::SetInt(PrefKeys::CanShowRate, 1);
  Start();
  Time::SetTimeScale(0);
  engine.RunFor(10);
  EXPECT_EQ(TitleUp(), "(none)") << "prompted while paused";
  Time::SetTimeScale(1);
  // The ten paused seconds count for nothing, so a full three seconds of game time is still run
  // here, plus a small margin for frame rounding.
  engine.RunFor(3.05);
  EXPECT_EQ(TitleUp(), "Like this game?");
}

TEST_F(PopupViewTest, TheLinkIsTheAmazonOneOnlyForAmazonAdsOne) {
  PopupView& popups = Start();
  // The value 2 is there to show that the choice tests for exactly 1, not for any non-zero value.
  struct Case {
    int amazonAds;
    const char* link;
  } cases[] = {
      {0, "https://play.example/store/apps/details?id=com.quillfen.tag"},
      {1, "amzn://apps/android?p=com.quillfen.tag"},
      {2, "https://play.example/store/apps/details?id=com.quillfen.tag"},
  };
  // This has to come before the loop, which writes the key: an absent key must give the same link
  // as 0.
  EXPECT_EQ(popups.RateLink(), cases[0].link) << "absent";
  for (const auto& c : cases) {
    PlayerPrefs::SetInt(PrefKeys::AmazonAds, c.amazonAds);
    popups.ShowNativeRating();
    ASSERT_NE(Dialogs::current(), nullptr);
    EXPECT_EQ(Dialogs::current()->appLink, c.link) << "AmazonAds " << c.amazonAds;
    Dialogs::Press(1);
  }
  // AmazonAds is still 2 from the last pass, so this covers the store page form: an empty id gives
  // an empty link, not a page address with a blank id.
  popups.applicationId.clear();
  EXPECT_EQ(popups.RateLink(), "") << "no application id: nothing to open";
}

TEST_F(PopupViewTest, RateNowOpensTheStorePageThroughTheSystem) {
  PopupView& popups = Start();
  ASSERT_EQ(PopupView::Instance(), &popups);
  PopupView::Instance()->ShowNativeRating();  // as the ad facade asks for it
  LogCapture log;
  Dialogs::Press(0);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/store/apps/details?id=com.quillfen.tag"});
  EXPECT_TRUE(log.Contains("Rate Button pressed"));
  EXPECT_EQ(TitleUp(), "(none)");

  // The Amazon link is not one the desktop opens: refused with an error, nothing started.
  PlayerPrefs::SetInt(PrefKeys::AmazonAds, 1);
  popups.ShowNativeRating();
  Dialogs::Press(0);
  // The count stays at 1 from the first press, so the refused link never reached the opener.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(log.Contains("refused to open 'amzn://apps/android?p=com.quillfen.tag'"));
}

TEST_F(PopupViewTest, EachAnswerWritesItsLineAndNoneIsStored) {
  PopupView& popups = Start();
  // Each row puts its state on a lone button, so Press(0) delivers exactly that answer. The dialog
  // kind matters as much as the state: OK is silent for YesNo but logged for Message, and CLOSED
  // is silent for Rate but logged for Message.
  struct Case {
    DialogKind kind;
    MessageState state;
    std::vector<std::string> lines;
  } cases[] = {
      {DialogKind::Rate, MessageState::RATED, {"Rate Button pressed"}},
      {DialogKind::Rate, MessageState::REMIND, {"Remind Button pressed"}},
      {DialogKind::Rate, MessageState::DECLINED, {"Declined Button pressed"}},
      {DialogKind::Rate, MessageState::CLOSED, {}},
      {DialogKind::YesNo, MessageState::YES, {"Yes button pressed"}},
      {DialogKind::YesNo, MessageState::NO, {"No button pressed"}},
      {DialogKind::YesNo, MessageState::OK, {}},
      {DialogKind::Message, MessageState::OK, {"Ok button Clicked"}},
      {DialogKind::Message, MessageState::CLOSED, {"Ok button Clicked"}},
  };
  // Taken after Start(), because the first start itself writes CanShowRate.
  const auto storeBefore = engine.prefs().All();
  for (const auto& c : cases) {
    Dialogs::Show({c.kind, "t", "m", {{"b", c.state}}, 0, {}});
    // A new capture for each pass keeps earlier answers out, so the exact comparison also fails on
    // any extra line.
    LogCapture log;
    Dialogs::Press(0);
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines) << static_cast<int>(c.kind) << " " << static_cast<int>(c.state);
  }
  EXPECT_EQ(engine.prefs().All(), storeBefore);

  popups.SetEnabled(false);  // unsubscribed while disabled
  Dialogs::Show(NativeDialog::MessagePopup("t", "m"));
  LogCapture log;
  Dialogs::Press(0);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PopupViewTest, NoInternetIsShownOncePerRun) {
  Start();
  EXPECT_EQ(TitleUp(), "(none)");
  Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
  engine.Step(1.0 / 60);
  ASSERT_EQ(TitleUp(), "No Internet!");
  EXPECT_EQ(Dialogs::current()->message, "Please connect to internet and try again.");
  ASSERT_EQ(Dialogs::current()->buttons.size(), 1u);
  EXPECT_EQ(Dialogs::current()->buttons[0].label, "Retry");
  LogCapture log;
  Dialogs::Press(0);
  EXPECT_TRUE(log.Contains("Ok button Clicked"));
  EXPECT_FALSE(PopupView::internet);

  // The connection returns for one frame and drops again. Neither change sets the flag back to
  // true, so the second loss stays silent.
  Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  engine.Step(1.0 / 60);
  Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
  engine.RunFor(1);
  EXPECT_EQ(TitleUp(), "(none)") << "shown a second time in one run";
}

TEST_F(PopupViewTest, TheSubscriptionFlagKeepsTheNoInternetMessageAway) {
  PlayerPrefs::SetInt(PrefKeys::SubscriptionOffer, 2);
  Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
  Start();
  engine.RunFor(2);
  EXPECT_EQ(TitleUp(), "(none)");
  // Still true: the message was held back, not used up as it is after being shown.
  EXPECT_TRUE(PopupView::internet);
}

}  // namespace
