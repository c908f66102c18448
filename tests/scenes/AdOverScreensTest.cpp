// A full-screen ad over the real screens: it is the top of the way back (Esc does nothing until
// its close button shows, then closes it and only it), it holds game time while it is up, and
// the match scene waits for an ad shown on the way in before it begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"
#include "game/MatchTrace.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "match/SceneSetupController.h"
#include "match/Timer.h"
#include "match/UI_Manager.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ScreensFixture.h"
#include "scenes/menus/AdObject.h"

namespace {
constexpr AdFormat kFullScreen[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};

// One creative for the full-screen formats and one for the banner. The parse is checked with
// EXPECT because gtest's ASSERT macros need a function that returns void.
AdCatalogue OneOfEach() {
  auto parsed = AdCatalogue::Parse(R"({"slots": [
    {"name": "f", "size": "fullscreen", "creatives": [{"title": "Full", "click": "https://example.com/f"}]},
    {"name": "b", "size": "banner", "creatives": [{"title": "Strip", "click": "https://example.com/b"}]}]})");
  EXPECT_TRUE(parsed.ok) << parsed.error;
  return parsed.catalogue;
}

class AdOverScreensTest : public ScreensFixture {
 protected:
  AdOverScreensTest() {
    auto owned = std::make_unique<HouseAdNetwork>(OneOfEach());
    // Taken before the move, which leaves owned empty. The installed network belongs to AdNetwork
    // from then on, and net is a plain pointer for driving it.
    net = owned.get();
    AdNetwork::Install(std::move(owned));
  }
  // Loads the format and shows it; the ad is up when this returns.
  void ShowAd(AdFormat format) {
    // The format's name doubles as the unit id, so the formats never share a unit.
    const std::string unit(AdFormatName(format));
    net->Load(format, unit);
    // Loading takes some frames. The wait gives up after 60, and an ad that never became ready
    // then fails the assertion below. That assertion leaves this helper but not the test that
    // called it.
    for (int i = 0; i < 60 && !net->IsReady(format, unit); ++i) engine.Step(kFrame);
    net->Show(format, unit);
    engine.Step(kFrame);
    ASSERT_TRUE(AdNetwork::FullScreenShowing()) << unit;
  }
  // The way back while the ad's close button is still hidden, then once it shows.
  void BackBeforeAndAfterTheCloseButton(const std::string& format) {
    // Back reports the press as handled although nothing closes, which is what keeps it from
    // reaching the screen beneath.
    ASSERT_TRUE(Back()) << format << ": the ad takes the way back";
    EXPECT_TRUE(AdNetwork::FullScreenShowing()) << format << ": no close button yet";
    // The close delay has to run out even where the time scale is 0, as it is over the pause
    // panel.
    engine.RunFor(net->presenter().closeDelaySeconds);
    ASSERT_TRUE(Back());
    EXPECT_FALSE(AdNetwork::FullScreenShowing()) << format << ": the way back closes it";
  }
  HouseAdNetwork* net = nullptr;
};

TEST_F(AdOverScreensTest, OverTheRoleScreenTheWayBackIsTheAdsUntilItCloses) {
  for (AdFormat format : kFullScreen) {
    const std::string name(AdFormatName(format));
    // Opened anew for each format, because the last Back of a round leaves for the main menu.
    Open("CharacterSelection");
    ShowAd(format);
    BackBeforeAndAfterTheCloseButton(name);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "CharacterSelection") << name << ": nothing under the ad moved";
    ASSERT_TRUE(Back());  // the role screen's own way back again
    WaitForScene("MainMenu");
  }
}

TEST_F(AdOverScreensTest, OverThePausePanelAndAResultTheWayBackClosesOnlyTheAd) {
  UI_Manager* ui = StartMatch();
  ASSERT_NE(ui, nullptr);
  // The first Back of a running match opens the pause panel, which sets the time scale to 0.
  ASSERT_TRUE(Back());
  ASSERT_TRUE(ui->PausePanel->activeSelf());
  for (AdFormat format : kFullScreen) {
    const std::string name(AdFormatName(format));
    ShowAd(format);
    BackBeforeAndAfterTheCloseButton(name);
    EXPECT_TRUE(ui->PausePanel->activeSelf()) << name << ": the match did not resume under the ad";
    // Closing the ad must bring back the scale it found, here 0. Setting it to 1 would let the
    // match run behind an open pause panel.
    EXPECT_EQ(Time::timeScale(), 0) << name << ": the pause still holds time";
  }
  ASSERT_TRUE(Back());
  EXPECT_FALSE(ui->PausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);

  ui->WinGame();
  engine.Step(kFrame);
  for (AdFormat format : kFullScreen) {
    const std::string name(AdFormatName(format));
    ShowAd(format);
    BackBeforeAndAfterTheCloseButton(name);
    EXPECT_TRUE(ui->WinPanel->activeSelf()) << name;
    // Back on a result screen leaves the match, so a press that slipped past the ad would show up
    // here. The same press after the loop does leave.
    EXPECT_FALSE(ui->isLeaving()) << name << ": the result did not leave under the ad";
  }
  ASSERT_TRUE(Back());
  EXPECT_TRUE(ui->isLeaving());
}

TEST_F(AdOverScreensTest, UnderAnAdTheClockTheScoresAndTheKeysAreHeld) {
  // A reference to the live list, so lines emitted later appear in it. The listener writes the
  // ad's show and hide into the same trace as the clock and the scores, which puts them all in one
  // order.
  const std::vector<std::string>& lines = MatchTrace::Get().CaptureLines();
  AdNetwork::SetActivityListener([](std::string_view what, AdFormat format, const std::string&) {
    MatchTrace::Emit("ad", {{"what", std::string(what)}, {"format", std::string(AdFormatName(format))}});
  });
  UI_Manager* ui = StartMatch();
  ASSERT_NE(ui, nullptr);
  Timer* timer = GameController::instance->timer.get();
  ASSERT_NE(timer, nullptr);
  // Marks where the walk at the end starts, leaving out what the match traced while it was
  // starting.
  const std::size_t from = lines.size();
  ShowAd(AdFormat::Interstitial);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(InputSystem::Current().covered());
  // The key and the axis are really held down at the source, so reading nothing from Input shows
  // that the cover blocks them.
  auto keys = std::make_shared<ScriptedInput>();
  Input::AddSource(keys);
  keys->SetKey(KeyCode::W, true);
  keys->SetAxis("Vertical", 1);
  engine.Step(kFrame);
  EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "a key under the ad";
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0) << "the player's run under the ad";
  // Released before the ad closes, so that the later press of W is a new one.
  keys->Clear();
  const int left = timer->timeRemaining;
  engine.RunFor(20);  // the ad stays up: nobody closes it
  EXPECT_EQ(timer->timeRemaining, left);
  net->presenter().Close();
  engine.Step(kFrame);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(InputSystem::Current().covered());
  keys->SetKey(KeyCode::W, true);
  engine.Step(kFrame);
  EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "the keys are the game's again";
  keys->Clear();
  engine.RunFor(3);
  EXPECT_LT(timer->timeRemaining, left);

  // Replays the trace with up following the ad's show and hide lines. A clock or score line met
  // while up is true fails the test, even if the final values would have looked right.
  bool up = false, ticksAfter = false;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find(R"("ev":"ad")") != std::string::npos &&
        line.find(R"("format":"interstitial")") != std::string::npos) {
      if (line.find(R"("what":"show")") != std::string::npos) up = true;
      if (line.find(R"("what":"hide")") != std::string::npos) up = false;
    }
    const bool clockOrScore =
        line.find(R"("ev":"clock")") != std::string::npos || line.find(R"("ev":"score")") != std::string::npos;
    EXPECT_FALSE(up && clockOrScore) << "under the ad: " << line;
    ticksAfter |= !up && line.find(R"("ev":"clock")") != std::string::npos;
  }
  EXPECT_TRUE(ticksAfter) << "the clock runs again once the ad has closed";
}

TEST_F(AdOverScreensTest, TheMatchBeginsOnlyOnceAnAdShownOnTheWayInHasClosed) {
  PlayerPrefs::SetInt(PrefKeys::Character, 0);
  PlayerPrefs::SetInt(PrefKeys::Env, 0);
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
  Open("EnvSelection");
  ShowAd(AdFormat::Interstitial);  // the arena choice's interstitial
  // The scene loads under the open ad: Controller becomes the active scene, yet there is no player
  // and the timer still reads 0 until the ad closes.
  SceneManager::LoadSceneAsync("Controller");
  engine.RunFor(30);
  ASSERT_EQ(SceneManager::GetActiveScene().name, "Controller");
  ASSERT_TRUE(GameController::instance);
  EXPECT_FALSE(GameController::instance->player) << "the match began under the ad";
  const SceneSetupController* arena = FindObjectOfType<SceneSetupController>();
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(GameController::instance->timer->timeRemaining, 0) << "the arena handed over under the ad";
  net->presenter().Close();
  // Stops on the very frame the player appears, so the clock can be compared with its full
  // starting value before a second has run off.
  for (int i = 0; i < 1800 && !GameController::instance->player; ++i) engine.Step(kFrame);
  EXPECT_TRUE(GameController::instance->player) << "the match begins once the ad is gone";
  EXPECT_EQ(GameController::instance->timer->timeRemaining, arena->Timer_) << "the clock starts in front of the player";
}

TEST_F(AdOverScreensTest, AnAppOpenAdAskedForUnderTheRatingPromptIsDroppedAndTheNextOneShows) {
  Open("MainMenu");
  BuildAdObject();
  AddsCalling* facade = AddsCalling::Instance();
  ASSERT_NE(facade, nullptr);
  // Waits for the app-open ad to load first, so that a missing ad cannot be the reason why none
  // shows over the prompt.
  for (int i = 0; i < 600 && !facade->adapter()->IsAppOpenIntLoaded(); ++i) engine.Step(kFrame);
  ASSERT_TRUE(facade->adapter()->IsAppOpenIntLoaded());
  PlayerPrefs::SetInt("Show_Ads", 1);
  Dialogs::Show(NativeDialog::RatePopup("Rate us", "Enjoying the game?"));
  // Opens the gate by hand for the first request, which leaves the rating prompt as what stands in
  // its way.
  facade->CanShowAppOpen = true;
  facade->ShowAppOpenAd(false);  // as a return from the background does
  engine.RunFor(0.1);
  EXPECT_FALSE(AdNetwork::FullScreenShowing()) << "an ad over the rating prompt";
  ASSERT_NE(Dialogs::current(), nullptr);
  EXPECT_EQ(Dialogs::current()->kind, DialogKind::Rate);
  ASSERT_TRUE(Dialogs::Dismiss());
  engine.RunFor(1.5);  // the reload after the failed show re-opens the gate
  // CanShowAppOpen is not set again here: the gate has to have opened by itself, or this second
  // request would show nothing.
  facade->ShowAppOpenAd(false);
  engine.Step(kFrame);
  EXPECT_TRUE(AdNetwork::FullScreenShowing()) << "the ad was kept for the next request";
}
}  // namespace
