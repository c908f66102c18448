// The ads test panel's operations, its status line and listing, and the to-do list asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdObject.h"
#include "ads/AdsProvider.h"
#include "ads/KelmorAdsTest.h"
#include "ads/NativeAdsController.h"
#include "ads/ToDoList.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
// The text sits on a child object, where GetComponentInChildren finds it. LabelOf uses the result
// without a check, so it may be given only buttons built with a label.
GameObject& Labelled(const std::string& name) {
  GameObject& button = GameObject::Create(name);
  GameObject& label = GameObject::Create("Text");
  label.transform().SetParent(&button.transform(), false);
  label.AddComponent<Text>();
  return button;
}
std::string LabelOf(GameObject& button) { return button.GetComponentInChildren<Text>()->text; }

class KelmorAdsTestTest : public testing::Test {
 protected:
  KelmorAdsTestTest() {
    GameObject& holder = GameObject::Create("Panel");
    // The panel's references are filled in after the component is added but before the first
    // frame, which each test runs when it needs it.
    panel = &holder.AddComponent<KelmorAdsTest>();
    panel->JsonStatusText = holder.AddComponent<Text>();
    GameObject& view = GameObject::Create("IdsScrollview");
    view.AddComponent<RectTransform>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("Content");
    content.transform().SetParent(&view.transform(), false);
    scroll.content = content.AddComponent<RectTransform>();
    panel->IdsScrollview = scroll;
    GameObject& ids = GameObject::Create("AddIdsPanel");
    // Starts hidden, so the listing test can tell that Show_AddIds switches it on.
    ids.SetActive(false);
    panel->AddIdsPanel = ids;
    // Every row of the listing is made from this builder. It needs the RectTransform for its
    // position and the Text for its content.
    panel->TextPrefab = Prefab("Row", [](GameObject& row) {
      row.AddComponent<RectTransform>();
      row.AddComponent<Text>();
    });
  }
  void Frame() { engine.Step(1.0 / 60.0); }
  Text& Status() { return *panel->JsonStatusText; }

  // Declared first and so destroyed last: the ad objects and the panel are used while this engine
  // exists.
  Engine engine;
  AdObject ads;
  KelmorAdsTest* panel = nullptr;
};

TEST_F(KelmorAdsTestTest, TheStatusLineSaysWhetherTheDocumentHasAnAddressAndWhenItsFetchEnded) {
  Frame();
  EXPECT_EQ(Status().text, "Json Link is Empty !");
  EXPECT_EQ(Status().color, (Color{1, 0, 0, 1}));

  AddIds::JsonLink = "file:///nowhere/document.json";
  // A new panel is made after the address is set, so that its first frame already meets a filled
  // address. Its line stays empty while the fetch is open.
  auto& second = GameObject::Create("Second").AddComponent<KelmorAdsTest>();
  second.JsonStatusText = second.gameObject().AddComponent<Text>();
  Frame();
  EXPECT_EQ(second.JsonStatusText->text, "");
  AdsProvider::Is_JsonLoaded = true;  // a failed fetch ends the same way
  Frame();
  EXPECT_EQ(second.JsonStatusText->text, "Json is Loaded !");
  EXPECT_EQ(second.JsonStatusText->color, (Color{0, 1, 0, 1}));
}

TEST_F(KelmorAdsTestTest, TheBannerTypeButtonCyclesTopAndSmartAndNamesTheType) {
  // The button exists before the first frame, since it is in that frame that the panel writes the
  // current type on it; the test does not hand it over until the first press.
  GameObject& button = Labelled("Banner Type");
  Frame();
  EXPECT_EQ(LabelOf(button), "Banner Type :  <color=green>TopBanner </color>");
  const std::pair<Adds::BannerType, const char*> steps[] = {{Adds::BannerType::SmartBanner, "SmartBanner"},
                                                            {Adds::BannerType::TopBanner, "TopBanner"}};
  for (auto [type, name] : steps) {
    panel->Toggle_Banner_Type(button);
    EXPECT_EQ(ads.policy->Banner, type);
    EXPECT_EQ(LabelOf(button), std::string("Banner Type :  <color=green>") + name + " </color>");
  }
  // None is not part of the cycle, and a press from there leads to TopBanner instead of
  // SmartBanner.
  ads.policy->Banner = Adds::BannerType::None;
  panel->Toggle_Banner_Type(button);
  EXPECT_EQ(ads.policy->Banner, Adds::BannerType::TopBanner);
}

TEST_F(KelmorAdsTestTest, TheNativeAdsControllerButtonFlipsItsHookAndSaysSo) {
  ads.SetUp(engine);
  GameObject& button = Labelled("NativeAdsControllerButton");
  // The hook starts disabled, so the first press enables it and shows the MREC view, and the
  // second disables it and hides the view.
  button.AddComponent<NativeAdsController>().SetEnabled(false);
  panel->NativeAdsController(button);
  EXPECT_EQ(LabelOf(button), R"(Native Ads Controller :<color="green"> Enabled </color>)");
  EXPECT_EQ(ads.net->calls.back(), "show-view mrec " + AddIds::AppLovinNativeBannerId);
  panel->NativeAdsController(button);
  EXPECT_EQ(LabelOf(button), R"(Native Ads Controller :<color="red"> Disabled </color>)");
  EXPECT_EQ(ads.net->calls.back(), "hide-view mrec " + AddIds::AppLovinNativeBannerId);
}

TEST_F(KelmorAdsTestTest, TheDirectShowsShowOnlyWhatIsReadyAndCloseTheGateFirst) {
  ads.SetUp(engine);
  // The "not Available" lines are wanted here, so the debug log is kept on. The switch is static
  // and goes back to false right after, or it would carry over into other tests.
  Adds::KeepDebugLog = true;
  LogCapture log;
  panel->AppLovin_ShowInterstitial();
  panel->AppLovin_ShowAppOpenInt();
  panel->AppLovin_ShowRewarded();
  Adds::KeepDebugLog = false;
  EXPECT_TRUE(log.Contains("Applovin Interstitial Ad not Available"));
  EXPECT_TRUE(log.Contains("Applovin AppOpen-Interstitial Ad not Available"));
  EXPECT_TRUE(log.Contains("Applovin Rewarded Ad not Available"));
  // A show that finds no ad must leave the app-open gate open, since no ad will close and open it
  // again.
  EXPECT_TRUE(ads.facade->CanShowAppOpen);
  for (const std::string& unit : std::initializer_list<std::string>{AddIds::AppLovinInterstitialId,
                                                                    AddIds::AppLovinAOIntId, AddIds::AppLovinRVId})
    ads.net->SetReady(unit, true);
  panel->AppLovin_ShowInterstitial();
  // Checked after the first show alone, so the interstitial by itself has to close the gate.
  EXPECT_FALSE(ads.facade->CanShowAppOpen);
  panel->AppLovin_ShowAppOpenInt();
  panel->AppLovin_ShowRewarded();
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show interstitial " + AddIds::AppLovinInterstitialId,
                                                   "show interstitial " + AddIds::AppLovinAOIntId,
                                                   "show rewarded " + AddIds::AppLovinRVId}));
  panel->ApplovinOpenDebugger();
  EXPECT_EQ(ads.net->calls.back(), "debugger");
  panel->RemoveAdds();
  // The purchase is stored in the player preferences, where it outlasts the panel.
  EXPECT_EQ(PlayerPrefs::GetInt("adspur"), 1);
}

TEST_F(KelmorAdsTestTest, TheListingPlacesEachTextFieldAtItsIndexAndLeavesGapsForNumbers) {
  Frame();
  panel->Show_AddIds();
  panel->Show_AddIds();  // a second listing replaces the first
  Frame();
  EXPECT_TRUE(panel->AddIdsPanel->activeSelf());
  RectTransform& content = *panel->IdsScrollview->content;
  std::vector<std::pair<float, std::string>> rows;
  for (Transform* row : content.transform().children())
    if (!row->gameObject().IsDestroyed())
      rows.emplace_back(row->gameObject().GetComponent<RectTransform>()->anchoredPosition.y,
                        row->gameObject().GetComponent<Text>()->text);
  ASSERT_EQ(rows.size(), 13u);  // 15 fields, two of them numbers
  EXPECT_EQ(rows[0],
            (std::pair<float, std::string>{0, "- <color=#20FF00>AdmobAppId </color> = " + AddIds::AdmobAppId}));
  // A row lies at minus 100 times its field's index. A number field gets no row but keeps its
  // index: Version at 9 lies at -900, Bundle at 10 is left out, and the field at 11 lies at -1100.
  EXPECT_EQ(rows[9].first, -900);    // Version, index 9
  EXPECT_EQ(rows[10].first, -1100);  // AppleAppID: index 11, after Bundle's gap
  EXPECT_EQ(rows[11].second, "- <color=#20FF00>JsonLink </color> = ");
  EXPECT_EQ(rows[12].first, -1400);  // AdServer: index 14, after AdsMissCount's gap
  // The height covers all 15 indexes at 100 each, gaps included; counting only the 13 rows would
  // cut off the last field.
  EXPECT_EQ(content.sizeDelta.y, 1500);
  // A normalised position of 1 is the top, so the list opens at its first row.
  EXPECT_EQ(panel->IdsScrollview->verticalNormalizedPosition(), 1);
}

TEST(ToDoListTest, TheOperationsAndTheStableSort) {
  using State = ToDoList::TextObject::State;
  ToDoList list = ToDoList::Parse(R"({"textList": [{"s": "a", "state": "Done"}, {"s": "b"},
                                                  {"s": "c", "state": "Done"}, {"s": "d"}]})",
                                  "test");
  EXPECT_EQ(list.title, "Kelmor Ads To Do List");
  EXPECT_FALSE(list.AllDone());
  // Open items move ahead of the finished ones and both groups keep their inner order, so a, b, c,
  // d with a and c done becomes b, d, a, c.
  list.SortText();
  std::string order;
  for (const auto& t : list.textList) order += t.s;
  EXPECT_EQ(order, "bdac");
  // Each move swaps an item with its neighbour: moving index 1 up turns "bdac" into "dbac", and
  // moving index 2 down turns that into "dbca".
  list.MoveUp(1);
  list.MoveDown(2);
  order.clear();
  for (const auto& t : list.textList) order += t.s;
  EXPECT_EQ(order, "dbca");
  // A request only marks the item as being asked about; it leaves the list by the separate
  // DeleteText call.
  list.RequestDelete(0);
  EXPECT_TRUE(list.textList[0].deleteQuestion);
  list.DeleteText(0);
  list.CreateNewText();
  EXPECT_EQ(list.textList.back().s, "empty content item");
  EXPECT_EQ(list.textList.back().state, State::UnChecked);
  EXPECT_TRUE(list.textList.back().show);
  list.FillAll();
  EXPECT_TRUE(list.AllDone());
  list.ResetAll();
  // Index 1 now holds "c", which was read as done, so ResetAll clears finished items whatever set
  // them.
  EXPECT_EQ(list.textList[1].state, State::UnChecked);
}

TEST(ToDoListTest, AnEmptyOrBrokenListStartsWithOneNewItemAndTheBundledOneLoads) {
  LogCapture log;
  // The three texts lack the list, are no object, or hold an unknown state. Each ends as a list
  // with one fresh item, so an editor always has something to show.
  for (const char* text : {R"({"title": "t"})", "[1, 2]", R"({"textList": [{"state": "Maybe"}]})"}) {
    const ToDoList list = ToDoList::Parse(text, "todo.json");
    ASSERT_EQ(list.textList.size(), 1u) << text;
    EXPECT_EQ(list.textList[0].s, "empty content item") << text;
  }
  EXPECT_TRUE(log.Contains("todo.json: not a to-do list"));
  EXPECT_TRUE(log.Contains("todo.json: textList item 0 is not valid"));
  // A list built directly has no starter item; that one is added by Parse.
  EXPECT_TRUE(ToDoList().AllDone());  // an empty list has nothing left to do
  const ToDoList bundled = ToDoList::Load();
  EXPECT_GT(bundled.textList.size(), 1u);
  EXPECT_FALSE(bundled.AllDone());
}
}  // namespace
