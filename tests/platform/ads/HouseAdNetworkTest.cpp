// The house network and the ads on screen: latency, fill, the overlay's close delay and reward
// countdown, clicks, the views' places, the debugger and the catalogue file.
#include <gtest/gtest.h>

#include "platform/ads/AdNetworkFixture.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A unit that "units" does not list gets the first slot of a fitting size, so "u1" is served from
// "promo": first the Hunter creative, then Shop. The "fullscreen" slots serve interstitial,
// rewarded and app-open ads alike.
constexpr const char* kCatalogue = R"({
  "slots": [
    {"name": "promo", "size": "fullscreen", "creatives": [
      {"title": "Be the Hunter!", "text": "Tag them all", "click": "https://example.com/hunter"},
      {"title": "Shop", "click": "https://example.com/shop", "picture": "rounded"}]},
    {"name": "other", "size": "fullscreen", "creatives": [{"title": "Other", "click": "https://example.com/o"}]},
    {"name": "strip", "size": "banner", "creatives": [{"title": "Banner", "click": "https://example.com/b"}]},
    {"name": "box", "size": "mrec", "creatives": [{"title": "Box", "click": "https://example.com/m"}]}],
  "units": {"u-other": "other"}
})";

// A parse error is reported as a test failure but does not stop here, because a function that
// returns a value cannot use ASSERT.
AdCatalogue TestCatalogue() {
  auto parsed = AdCatalogue::Parse(kCatalogue);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  return parsed.catalogue;
}

// Puts a HouseAdNetwork with the small catalogue above into the base fixture, whose engine pumps
// it on each frame and whose vectors collect what it reports.
class HouseAdNetworkTest : public AdNetworkFixture<HouseAdNetwork> {
 protected:
  HouseAdNetworkTest() : net(Install(TestCatalogue())) {}
  // Waits 0.05 s longer than the latency, because a result is only reported on a pump after the
  // load is due. A failed load is reported within the same wait.
  void LoadAndWait(AdFormat format, const std::string& unit) {
    net.Load(format, unit);
    engine.RunFor(net.loadSeconds + 0.05);
  }
  // AdNetwork owns the object. A test that calls Install again must use the reference it gets
  // back, since this one then refers to a destroyed network.
  HouseAdNetwork& net;
};

TEST_F(HouseAdNetworkTest, ALoadTakesItsLatencyAndIsReportedOnAPump) {
  net.Load(AdFormat::Interstitial, "u1");
  net.Load(AdFormat::Interstitial, "u1");  // already loading: ignored
  EXPECT_FALSE(net.IsReady(AdFormat::Interstitial, "u1"));
  // The latency is about 250 ms, so nothing may arrive by 0.2 s and the event must be there by 0.3
  // s.
  engine.RunFor(0.2);
  EXPECT_TRUE(events.empty());
  engine.RunFor(0.1);
  ASSERT_EQ(Kinds(), std::vector<std::string>{"Loaded u1"});
  EXPECT_TRUE(net.IsReady(AdFormat::Interstitial, "u1"));
  // The slack of 20 ms covers the wait between the load falling due and the next pump.
  EXPECT_NEAR(static_cast<double>(events[0].info.latencyMillis), 250, 20);
  EXPECT_EQ(events[0].info.networkName, "house");
  // The repeated Load leaves no activity line either, so there is one "load" and not two.
  EXPECT_EQ(activity, (std::vector<std::string>{"load interstitial u1", "loaded interstitial u1"}));
}

TEST_F(HouseAdNetworkTest, TheFillRateDecidesAndAFailureSaysWhy) {
  net.fillRate = 0;
  LoadAndWait(AdFormat::Rewarded, "r1");
  ASSERT_EQ(Kinds(), std::vector<std::string>{"LoadFailed r1"});
  EXPECT_EQ(events[0].error.message, "no fill");
  EXPECT_FALSE(net.IsReady(AdFormat::Rewarded, "r1"));
  // The rate can be changed between loads and counts for the next one, so the same unit now fills.
  net.fillRate = 1;
  LoadAndWait(AdFormat::Rewarded, "r1");  // a failed unit may load again
  EXPECT_TRUE(net.IsReady(AdFormat::Rewarded, "r1"));

  HouseAdNetwork empty{AdCatalogue{}};
  AdNetwork::Install(nullptr);  // `net` is gone; only `empty` is pumped below
  // Install did the subscribing for `net` only, so this network needs its own subscription to
  // reach `events`.
  empty.Subscribe(AdFormat::AppOpen, AdEventKind::LoadFailed, [this](const AdEvent& e) { events.push_back(e); });
  empty.Load(AdFormat::AppOpen, "a1");
  engine.RunFor(0.3);
  // `empty` was never installed, so the engine's frames only let time pass for it. Its result is
  // reported by this call.
  empty.Pump();
  EXPECT_EQ(events.back().error.message, "no app_open creative in the catalogue");
}

TEST_F(HouseAdNetworkTest, TheOverlayClosesAfterItsDelayAndOpensTheAdWhenClicked) {
  LoadAndWait(AdFormat::Interstitial, "u1");
  net.Show(AdFormat::Interstitial, "u1");
  // Showing uses the ad up at once, before a frame has drawn the overlay. The unit must load again
  // before it can be shown again.
  EXPECT_FALSE(net.IsReady(AdFormat::Interstitial, "u1"));
  Frame();
  ASSERT_TRUE(GameObject::Find("AdOverlay"));
  EXPECT_FALSE(Press("AdCloseButton"));  // not yet shown
  Time::SetTimeScale(0);                 // ads run on real time
  engine.RunFor(2.0);
  // By 2 s the close button is there too, but the click on the creative goes first, as closing
  // removes the overlay.
  ASSERT_TRUE(Press("AdCreative"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/hunter"});
  ASSERT_TRUE(Press("AdCloseButton"));
  Frame();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Loaded u1", "Displayed u1", "Clicked u1", "Hidden u1"}));
  EXPECT_FALSE(net.presenter().fullScreenShown());
  EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
  // Loads rotate through the slot's creatives.
  LoadAndWait(AdFormat::Interstitial, "u1");
  // The time scale is still 0, so the load just made also finished on real time. It is the unit's
  // second load, hence the slot's second creative, "Shop".
  net.Show(AdFormat::Interstitial, "u1");
  Frame();
  ASSERT_TRUE(GameObject::Find("AdTitle"));
  EXPECT_EQ(GameObject::Find("AdTitle")->GetComponent<Text>()->text, "Shop");
}

TEST_F(HouseAdNetworkTest, TheOverlayTakesEveryPress) {
  GameObject& menu = GameObject::Create("Menu");
  menu.AddComponent<Canvas>();
  GameObject& play = GameObject::Create("Play");
  play.transform().SetParent(&menu.transform(), false);
  // The button fills the whole canvas, so without the overlay a click at any point on screen would
  // count as a press.
  play.AddComponent<RectTransform>().Stretch();
  play.AddComponent<Image>();
  int presses = 0;
  play.AddComponent<Button>().onClick.AddListener([&] { ++presses; });
  LoadAndWait(AdFormat::AppOpen, "a1");
  net.Show(AdFormat::AppOpen, "a1");
  Frame();
  // Near two opposite corners and in the middle of a 1280 x 720 screen, so an overlay that covers
  // only its picture would let a press through.
  for (Vector2 at : {Vector2{5, 5}, Vector2{640, 360}, Vector2{1275, 715}}) EventSystem::current().Click(at);
  EXPECT_EQ(presses, 0);
  // Closes through the presenter, which does not wait for the close button to appear.
  net.presenter().Close();
  Frame();
  // The same corner now reaches the button, which shows that the overlay was what held back the
  // earlier clicks.
  EventSystem::current().Click({5, 5});
  EXPECT_EQ(presses, 1);
}

TEST_F(HouseAdNetworkTest, ARewardOnlyForARewardedAdWatchedToItsEnd) {
  struct Case {
    AdFormat format;
    double watchSeconds;
    bool rewarded;
  };
  // At 3 s the ad can already be closed but has not paid; at 5.1 s the rewarded ad has. The
  // interstitial watched equally long shows that time alone earns nothing.
  for (const Case& c : {Case{AdFormat::Rewarded, 3, false}, Case{AdFormat::Rewarded, 5.1, true},
                        Case{AdFormat::Interstitial, 5.1, false}}) {
    // Without this, the reward from the second case would still be found in the third.
    events.clear();
    LoadAndWait(c.format, "unit");
    net.Show(c.format, "unit");
    engine.RunFor(c.watchSeconds);
    ASSERT_TRUE(Press("AdCloseButton"));
    Frame();
    const auto kinds = Kinds();
    const bool reward = std::find(kinds.begin(), kinds.end(), "RewardReceived unit") != kinds.end();
    EXPECT_EQ(reward, c.rewarded) << AdFormatName(c.format) << " after " << c.watchSeconds;
    // Hidden comes last, after any reward, so a listener can treat it as the end of the ad.
    EXPECT_EQ(kinds.back(), "Hidden unit");
  }
}

TEST_F(HouseAdNetworkTest, ShowingWhatIsNotReadyFailsToDisplay) {
  // This unit was never loaded, so its failure is the first event, ahead of both loads.
  net.Show(AdFormat::Interstitial, "nothing");
  LoadAndWait(AdFormat::Interstitial, "u1");
  LoadAndWait(AdFormat::Rewarded, "r1");
  net.Show(AdFormat::Interstitial, "u1");
  net.Show(AdFormat::Rewarded, "r1");  // one full-screen ad at a time
  Frame();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"DisplayFailed nothing", "Loaded u1", "Loaded r1", "Displayed u1",
                                               "DisplayFailed r1"}));
  EXPECT_EQ(events[0].error.message, "the ad is not ready");
  EXPECT_EQ(events.back().error.message, "another ad is on screen");
  // The refused ad was not used up and can be shown later without another load.
  EXPECT_TRUE(net.IsReady(AdFormat::Rewarded, "r1"));
}

TEST_F(HouseAdNetworkTest, ViewsSitAtTheirPlacesClearOfTheHudControls) {
  struct Case {
    int w, h;
  };
  for (const Case& c : {Case{1280, 720}, Case{1920, 1080}}) {
    Screen::SetResolution(c.w, c.h, false);
    // At 720 high the scale is 0.8 and the banner measures 256 x 40 pixels; at 1080 it is 1.2 and
    // gives 384 x 60.
    const float s = static_cast<float>(c.h) / 900.f;  // the ad layout is 1600 x 900
    net.CreateView(AdFormat::Banner, "b1", AdViewPosition::TopCenter);
    net.ShowView(AdFormat::Banner, "b1");
    net.CreateView(AdFormat::Mrec, "m1", AdViewPosition::CenterLeft);
    net.SetViewWidth("m1", 500);  // no effect on an MREC
    net.ShowView(AdFormat::Mrec, "m1");
    // There is no Load call for the views, so the wait has to cover the latency of the loads they
    // start themselves.
    engine.RunFor(0.3);
    const Vector2 screen{static_cast<float>(c.w), static_cast<float>(c.h)};
    const Rect banner = ScreenRectOf(*GameObject::Find("AdBanner"), screen);
    EXPECT_NEAR(banner.width, 320 * s, 1);
    EXPECT_NEAR(banner.height, 50 * s, 1);
    EXPECT_NEAR(banner.center().x, screen.x / 2, 1);
    // Screen y grows upwards, so the banner's top edge is y + height and must meet the top of the
    // screen.
    EXPECT_NEAR(banner.y + banner.height, screen.y, 1);
    const Rect mrec = ScreenRectOf(*GameObject::Find("AdMrec"), screen);
    EXPECT_NEAR(mrec.width, 300 * s, 1);
    EXPECT_NEAR(mrec.height, 250 * s, 1);
    EXPECT_NEAR(mrec.x, 0, 1);
    // The match HUD (a 1920 x 1080 layout): pause and no-ads at the top right from x = 1560,
    // the joystick at the bottom left up to y = 390.
    const float hud = static_cast<float>(c.h) / 1080.f;
    // At 1280 x 720 the centred banner ends at 640 + 128 = 768 and the controls start at 1560 *
    // 2/3 = 1040.
    EXPECT_LT(banner.x + banner.width, 1560 * hud);
    // The MREC only just clears the joystick: at 720 high its bottom is 360 - 100 = 260, and 390 *
    // 2/3 is 260 too. The half pixel absorbs rounding, and a taller box or a lower place would
    // fail.
    EXPECT_GE(mrec.y + 0.5f, 390 * hud);
    net.HideView(AdFormat::Banner, "b1");
    net.HideView(AdFormat::Mrec, "m1");
    Frame();
    EXPECT_EQ(GameObject::Find("AdBanner"), nullptr);
  }
  net.SetViewWidth("b1", 468);
  net.CreateView(AdFormat::Banner, "b1", AdViewPosition::TopCenter);
  net.SetViewWidth("b1", 468);
  net.ShowView(AdFormat::Banner, "b1");
  engine.RunFor(0.3);
  ASSERT_TRUE(Press("AdBanner"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/b"});
  // The loop left the screen at 1920 x 1080, where 468 layout units are 468 * 1.2 = 561.6 pixels.
  EXPECT_NEAR(ScreenRectOf(*GameObject::Find("AdBanner"), {1920, 1080}).width, 468 * 1.2f, 1);
  // Two shows come from the loop and one from the block above; only the loop hides the banner.
  EXPECT_EQ(std::count(activity.begin(), activity.end(), "show banner b1"), 3);
  EXPECT_EQ(std::count(activity.begin(), activity.end(), "hide banner b1"), 2);
}

TEST_F(HouseAdNetworkTest, TheDebuggerListsEveryUnit) {
  LoadAndWait(AdFormat::Interstitial, "u1");
  // Only the second load fails, so the debugger has one ready unit and one failed unit to list.
  net.fillRate = 0;
  LoadAndWait(AdFormat::Rewarded, "r1");
  net.OpenDebugger();
  Frame();
  const auto rows = net.DebuggerRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].find("rewarded  r1  house  not ready"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find("no fill"), std::string::npos);
  // "25" is the start of the latency in milliseconds, about 250, whose last digit depends on when
  // the pump came.
  EXPECT_NE(rows[1].find("interstitial  u1  house  ready  25"), std::string::npos) << rows[1];
  ASSERT_TRUE(GameObject::Find("AdDebugger"));
  ASSERT_TRUE(Press("AdDebuggerClose"));
  Frame();
  EXPECT_FALSE(net.presenter().debuggerShown());
}

TEST_F(HouseAdNetworkTest, TheWayBackClosesTheDebugger) {
  net.OpenDebugger();
  Frame();
  ASSERT_TRUE(net.presenter().debuggerShown());
  // Back returns true when something on screen took it, here the debugger.
  EXPECT_TRUE(EventSystem::current().Back());
  Frame();
  EXPECT_FALSE(net.presenter().debuggerShown());
}

TEST(AdCatalogueTest, UnitsSlotsAndBadEntries) {
  auto parsed = AdCatalogue::Parse(R"({"slots": [
      {"name": "a", "size": "fullscreen", "creatives": [{"title": "", "click": "https://x"}, {"title": "ok", "click": "https://x"},
                                                         {"title": "bad colour", "click": "https://x", "background": [2, 0, 0]},
                                                         {"title": "no click", "click": "javascript:x"}]},
      {"name": "b", "size": "poster", "creatives": [{"title": "t", "click": "https://x"}]},
      {"name": "c", "size": "banner", "creatives": []}],
    "units": {"u": "a", "v": 3}})");
  // Bad entries are dropped with a warning and do not fail the parse.
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const AdCatalogue& cat = parsed.catalogue;
  ASSERT_EQ(cat.slots.size(), 1u);
  // Only "ok" is left in slot "a": the others have an empty title, a colour part of 2 and a click
  // address that is not a web one.
  EXPECT_EQ(cat.slots[0].creatives.size(), 1u);
  // Three dropped creatives, the slot of unknown size "poster", the slot without creatives and the
  // unit "v" mapped to a number make six.
  EXPECT_EQ(cat.warnings.size(), 6u);
  EXPECT_EQ(cat.SlotFor(AdFormat::Rewarded, "anything"), &cat.slots[0]);
  // "u" names slot "a", but a full-screen slot cannot serve a banner, and the only banner slot was
  // dropped for being empty.
  EXPECT_EQ(cat.SlotFor(AdFormat::Banner, "u"), nullptr);
  // A wrong overall shape does fail: no text, an array at the top, "slots" that is no array,
  // "units" that is no object.
  for (const char* bad : {"", "[]", R"({"slots": 1})", R"({"slots": [], "units": []})"})
    EXPECT_FALSE(AdCatalogue::Parse(bad).ok) << bad;
}

TEST(AdCatalogueTest, TheShippedCatalogueServesEveryFormat) {
  Engine engine;
  const AdCatalogue cat = HouseAdNetwork::LoadCatalogue();
  EXPECT_TRUE(cat.warnings.empty());
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner, AdFormat::Mrec})
    EXPECT_TRUE(cat.SlotFor(f, "")) << AdFormatName(f);
  EXPECT_EQ(cat.units.size(), 6u);
}
}  // namespace

namespace {
TEST_F(HouseAdNetworkTest, ADragOverAnAdOpensNothingAndAClickOpensItOncePerShow) {
  LoadAndWait(AdFormat::Interstitial, "u1");
  net.Show(AdFormat::Interstitial, "u1");
  Frame();
  EventSystem& es = EventSystem::current();
  const Vector2 middle = ScreenRectOf(*GameObject::Find("AdCreative"), es.screenSize()).center();
  // The limit between a tap and a drag lies between the {3, 2} stroke, about 3.6 pixels, and the
  // 12-pixel one. Strokes that open nothing come first, because an ad opens its address once per
  // show and nothing could be tested after that.
  const struct {
    Vector2 by;  // pixels the pointer moves between press and release
    bool opens;
  } strokes[] = {{{100, 0}, false}, {{0, -100}, false}, {{12, 0}, false}, {{3, 2}, true}, {{0, 0}, true}};
  for (const auto& s : strokes) {
    opened.clear();
    // A press, a move in ten steps, a release: a finger looking around, or a tap.
    es.PointerDown(middle);
    // For {100, 0} the pointer passes 10, 20 and so on up to 100, so the last move already lies on
    // the release point.
    for (int i = 1; i <= 10; ++i) es.PointerDrag(middle + s.by * (static_cast<float>(i) / 10));
    es.PointerUp(middle + s.by);
    Frame();
    EXPECT_EQ(opened.size(), s.opens ? 1u : 0u) << s.by.x << "," << s.by.y;
    if (s.opens) break;  // the ad has opened its address
  }
  opened.clear();
  // Press returning true means that the creative was still there and was clicked; only the opening
  // is held back.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Press("AdCreative"));
  EXPECT_TRUE(opened.empty()) << "an ad opens its address once for each time it is shown";
}

TEST_F(HouseAdNetworkTest, AFullScreenAdIsDroppedOverAPopupAndStaysReady) {
  LoadAndWait(AdFormat::AppOpen, "a1");
  // The popup must be up before Show, since it is at that moment that the ad is refused.
  Dialogs::Show(NativeDialog::RatePopup("Rate us", "Enjoying the game?"));
  net.Show(AdFormat::AppOpen, "a1");
  Frame();
  EXPECT_FALSE(net.presenter().fullScreenShown());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, AdEventKind::DisplayFailed);
  EXPECT_EQ(events.back().error.message, "a popup is on screen");
  EXPECT_TRUE(net.IsReady(AdFormat::AppOpen, "a1"));
  ASSERT_TRUE(Dialogs::Dismiss());
  // No second Load: the ad refused above is still held and appears once the popup is gone.
  net.Show(AdFormat::AppOpen, "a1");
  Frame();
  EXPECT_TRUE(net.presenter().fullScreenShown());
}

TEST_F(HouseAdNetworkTest, AHouseAdForTheGamesOwnPageNamesTheAppAsItIsWhenClicked) {
  auto parsed = AdCatalogue::Parse(R"({"slots": [{"name": "own", "size": "fullscreen", "creatives": [
    {"title": "Quillfen", "click": "https://store.example/details?id={id}"}]}]})");
  ASSERT_TRUE(parsed.ok);
  // This replaces and destroys the fixture's `net`, so the test loads through `own` and cannot use
  // LoadAndWait.
  HouseAdNetwork& own = Install(std::move(parsed.catalogue));
  // Set after the catalogue was parsed, so filling in {id} while parsing would miss this
  // identifier.
  Application::SetIdentifier("com.torvane.quillfen");
  own.Load(AdFormat::Interstitial, "u1");
  engine.RunFor(own.loadSeconds + 0.05);
  own.Show(AdFormat::Interstitial, "u1");
  Frame();
  ASSERT_TRUE(Press("AdCreative"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=com.torvane.quillfen"});
}
}  // namespace

namespace {
TEST_F(HouseAdNetworkTest, AnAdNeverPromotesWhatThePlayerIsDoingAndARewardedAdSaysWhatItPays) {
  // The slot with "format" serves rewarded ads only, which leaves "promo" to the other full-screen
  // formats. "shownWith" lets a creative appear only when the context has that tag; "promotes"
  // bars it when the context has it.
  auto parsed = AdCatalogue::Parse(R"({"slots": [
    {"name": "pays", "size": "fullscreen", "format": "rewarded", "creatives": [
      {"title": "Watch to get 200 coins", "shownWith": "scene:Customizations", "click": "https://e.com/c"},
      {"title": "Watch to earn your reward", "click": "https://e.com/r"}]},
    {"name": "promo", "size": "fullscreen", "creatives": [
      {"title": "Play as the Hunter", "promotes": "role:hunter", "click": "https://e.com/h"},
      {"title": "Cliff Side", "promotes": "arena:2", "click": "https://e.com/a"}]}]})");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  HouseAdNetwork& house = Install(std::move(parsed.catalogue));
  const auto shownTitle = [&](AdFormat format, std::vector<std::string> context) {
    house.Load(format, "unit");
    engine.RunFor(house.loadSeconds + 0.05);
    // The context is given after the load has finished, so a creative fixed at load time could be
    // wrong for it. The choice has to suit the context at the moment of showing.
    house.SetContext(std::move(context));
    house.Show(format, "unit");
    Frame();
    GameObject* title = GameObject::Find("AdTitle");
    const std::string text = title ? title->GetComponent<Text>()->text : "";
    // Only one full-screen ad may be up, so this one has to go before the next case can show its
    // own.
    house.presenter().Close();
    Frame();
    return text;
  };
  // "role:hunter" rules out the Hunter creative, and the repeated row checks that rotation does
  // not bring it back. "arena:2" rules out Cliff Side. Outside "scene:Customizations" the coins
  // creative is barred and the general reward text takes its place.
  const struct {
    AdFormat format;
    std::vector<std::string> context;
    const char* title;
  } cases[] = {
      {AdFormat::Interstitial, {"scene:MainMenu", "role:runner", "arena:0"}, "Play as the Hunter"},
      {AdFormat::Interstitial, {"scene:Controller", "role:hunter", "arena:0"}, "Cliff Side"},
      {AdFormat::Interstitial, {"scene:Controller", "role:hunter", "arena:0"}, "Cliff Side"},
      {AdFormat::AppOpen, {"scene:Controller", "role:runner", "arena:2"}, "Play as the Hunter"},
      {AdFormat::Rewarded, {"scene:Customizations", "role:runner", "arena:0"}, "Watch to get 200 coins"},
      {AdFormat::Rewarded, {"scene:EnvSelection", "role:runner", "arena:0"}, "Watch to earn your reward"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shownTitle(c.format, c.context), c.title) << AdFormatName(c.format) << " " << c.context[0];
}

TEST(AdCatalogueTest, EveryShippedCreativeHasItsPictureAHeadlineAndAButton) {
  Engine engine;
  // Has to exist before the catalogue is loaded, or messages logged during loading would be
  // missed; any captured line fails the test.
  LogCapture log;
  const AdCatalogue cat = HouseAdNetwork::LoadCatalogue();
  for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
  std::size_t creatives = 0;
  for (const AdSlot& slot : cat.slots)
    for (const AdCreative& c : slot.creatives) {
      ++creatives;
      EXPECT_TRUE(c.pictureImage) << c.title << ": " << c.pictureAsset;
      EXPECT_FALSE(c.callToAction.empty()) << c.title;
      if (slot.format == AdFormat::Rewarded) {
        EXPECT_TRUE(c.title.starts_with("Watch to ")) << c.title;
      }
    }
  // Keeps the test from passing on an empty catalogue, where the loops above would check nothing.
  EXPECT_GE(creatives, 8u);
}
}  // namespace
