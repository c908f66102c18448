/*
 * Lays out the ad test screen: a grid of buttons, a status label, a Back button and a hidden
 * listing of ad ids, all around one KelmorAdsTest component. Buttons() is the table behind the
 * grid; the scene builder walks it once, placing a button per entry and hooking the entry's action
 * to the click. A click in the grid goes through Refs to the component and the pressed button, and
 * both are tested before use. The listing is made last because it fills the canvas.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/KelmorAdsTest.h"
#include "ads/NativeAdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/AppServices.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

namespace {
// The table's nineteen buttons in four columns make five rows, the last with three. The grid then
// runs from 440 to 1820 units across and 170 to 770 down, which fits the 1920 by 1080 canvas of a
// 16:9 screen; a fifth column would not.
constexpr int kColumns = 4;
constexpr Vector2 kButtonSize{330, 104};
constexpr Vector2 kGap{20, 20};
// The grid keeps to the right of the MREC view (centre left) and below the banner (top centre).
constexpr Vector2 kGridTopLeft{440, -170};

// The name becomes the button object's name and is also what the scene builder compares to find
// the native ads toggle, so the two must change together.
struct PanelButton {
  std::string name, caption;
  std::function<void(KelmorAdsTest&, GameObject& pressed)> press;
};

// Wraps a parameterless operation as a table entry. The member pointer is a template argument, so
// the lambda captures nothing, and the pressed button is ignored.
template <void (KelmorAdsTest::*Operation)()>
PanelButton Plain(std::string name, std::string caption) {
  return {std::move(name), std::move(caption), [](KelmorAdsTest& t, GameObject&) { (t.*Operation)(); }};
}

// The order here is the order on screen, left to right and then down. The two entries written out
// in full pass on the pressed button, which Plain would drop.
std::vector<PanelButton> Buttons() {
  return {
      Plain<&KelmorAdsTest::ShowBanner>("ShowBannerButton", "Show Banner"),
      Plain<&KelmorAdsTest::HideBanner>("HideBannerButton", "Hide Banner"),
      {"Banner Type", "Banner Type", [](KelmorAdsTest& t, GameObject& b) { t.Toggle_Banner_Type(b); }},
      Plain<&KelmorAdsTest::ShowInterstitial>("ShowInterstitialButton", "Show Interstitial"),
      Plain<&KelmorAdsTest::ShowRewarded>("ShowRewardedButton", "Show Rewarded"),
      Plain<&KelmorAdsTest::ShowAppOpen>("ShowAppOpenButton", "Show App Open"),
      Plain<&KelmorAdsTest::ShowNative>("ShowNativeButton", "Show MREC"),
      Plain<&KelmorAdsTest::HideNative>("HideNativeButton", "Hide MREC"),
      {"NativeAdsControllerButton", R"(Native Ads Controller :<color="red"> Disabled </color>)",
       [](KelmorAdsTest& t, GameObject& b) { t.NativeAdsController(b); }},
      Plain<&KelmorAdsTest::ReteUs>("RateUsButton", "Rate Us"),
      Plain<&KelmorAdsTest::NativeRating>("NativeRatingButton", "Native Rating"),
      Plain<&KelmorAdsTest::MoreGames>("MoreGamesButton", "More Games"),
      Plain<&KelmorAdsTest::AppLovin_LoadAds>("LoadAdsButton", "AppLovin Load Ads"),
      Plain<&KelmorAdsTest::AppLovin_ShowInterstitial>("DirectInterstitialButton", "AppLovin Interstitial"),
      Plain<&KelmorAdsTest::AppLovin_ShowAppOpenInt>("DirectAppOpenIntButton", "AppLovin AppOpen-Inter"),
      Plain<&KelmorAdsTest::AppLovin_ShowRewarded>("DirectRewardedButton", "AppLovin Rewarded"),
      Plain<&KelmorAdsTest::ApplovinOpenDebugger>("DebuggerButton", "Mediation Debugger"),
      Plain<&KelmorAdsTest::Show_AddIds>("ShowAddIdsButton", "Show Ad Ids"),
      Plain<&KelmorAdsTest::RemoveAdds>("RemoveAdsButton", "Remove Ads"),
  };
}

// The menus' canvas is 1080 units high: on an upright screen it is only 450 to 600 units wide,
// so the listing's margins, title, close button and row text shrink with the width, and the
// longest row (the 38-character AdMob id, about 0.6 of the text size a character) still fits on
// one line of its row.
float CanvasWidth() { return 1080.f * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
bool Upright() { return Screen::height() > Screen::width(); }
constexpr float kUprightMargin = 16;
int RowFontSize() {
  // The 40 is what the scroll view's width gives up and the 20 is the label's inset of 10 on both
  // sides. A 1080 by 2160 screen has a 540-unit canvas, so 448 units are usable, 448 / 22.8 is
  // 19.6 and the size is 19; on a 1920 by 1080 screen the cap of 30 decides.
  const float usable = CanvasWidth() - 2 * kUprightMargin - 40 - 20;
  return std::min(30, static_cast<int>(usable / (0.6f * 38)));
}

Prefab IdRow() {
  return Prefab("AdIdRow", [](GameObject& row) {
    auto& rect = row.AddComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0, 1};
    rect.sizeDelta = {0, KelmorAdsTest::kRowHeight};
    MakeLabel("Text", row.transform(), UiPlace::Fill({0, 0}, {1, 1}, 10), "", RowFontSize(), TextAnchor::MiddleLeft);
  });
}

// The listing of the ad configuration, hidden until "Show Ad Ids"; its close button hides it.
GameObject& BuildIdsPanel(Transform& canvas, KelmorAdsTest& panel) {
  const bool upright = Upright();
  const float margin = upright ? kUprightMargin : 60;
  Image& ids = MakePanel("AddIdsPanel", canvas, UiPlace::Fill({0, 0}, {1, 1}, margin), {0.05f, 0.06f, 0.09f, 1});
  // The title at the left and the close button at the right: clear of each other however narrow.
  MakeLabel("AddIdsTitle", ids.transform(), UiPlace::At({0, 1}, {40, -25}, {upright ? 200.f : 300.f, 80}), "AddIds",
            upright ? 44 : 52, TextAnchor::MiddleLeft);
  // Inset 20 units at the sides, 140 at the top and 60 at the bottom: the height loses 200 and the
  // centre drops by 40. The close button ends 110 units down, so the view starts below it.
  GameObject& view =
      MakeUiObject("IdsScrollview", ids.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-40, -200}});
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // The content has no height yet; pinned to the view's top edge, it extends downwards when given
  // one.
  GameObject& content = MakeUiObject("Content", view.transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  scroll.content = *content.GetComponent<RectTransform>();
  scroll.viewport = *view.GetComponent<RectTransform>();
  Ref<GameObject> self(ids.gameObject());
  MakeButton("CloseAddIdsButton", ids.transform(), UiPlace::At({1, 1}, {-20, -20}, {upright ? 160.f : 200.f, 90}),
             "Close", [self] {
               if (self) self->SetActive(false);
             });
  panel.IdsScrollview = scroll;
  panel.TextPrefab = IdRow();
  ids.gameObject().SetActive(false);
  return ids.gameObject();
}
}  // namespace

void BuildAdsTestScene() {
  // Reached from the main menu or straight from the command line: either way one ad object.
  BuildAppServices();
  MenuScreen screen = MakeMenuScreen("AdsTest", {0.1f, 0.12f, 0.18f, 1});
  Transform& canvas = screen.canvas->transform();
  auto& panel = GameObject::Create("KelmorAdsTest").AddComponent<KelmorAdsTest>();
  Ref<KelmorAdsTest> test(panel);

  MakeLabel("Title", canvas, UiPlace::At({0, 1}, {40, -30}, {620, 90}), "Ads Test", 64, TextAnchor::MiddleLeft);
  panel.JsonStatusText = MakeLabel("JsonStatusText", canvas, UiPlace::At({0, 0}, {40, 40}, {700, 70}),
                                   "Json is loading...", 40, TextAnchor::MiddleLeft);
  const auto buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Entry 5 falls in column 1 of row 1, so its corner is at 440 + 350 = 790 and -170 - 124 =
    // -294.
    const float column = static_cast<float>(static_cast<int>(i) % kColumns);
    const float row = static_cast<float>(static_cast<int>(i) / kColumns);
    const Vector2 at{kGridTopLeft.x + column * (kButtonSize.x + kGap.x),
                     kGridTopLeft.y - row * (kButtonSize.y + kGap.y)};
    const PanelButton& b = buttons[i];
    Button& button = MakeButton(b.name, canvas, UiPlace::At({0, 1}, at, kButtonSize), b.caption, {},
                                i % 2 ? HudColors::secondaryButton : HudColors::button);
    button.GetComponentInChildren<Text>()->fontSize = 28;
    Ref<GameObject> pressed(button.gameObject());
    // Hooked up after creation because the listener needs the button's own object. The action is
    // copied into it, as the table is gone once this function returns.
    button.onClick.AddListener([test, pressed, press = b.press] {
      if (test && pressed) press(*test, *pressed);
    });
    // Starts switched off to agree with the "Disabled" in its caption.
    if (b.name == "NativeAdsControllerButton")
      button.gameObject().AddComponent<NativeAdsController>().SetEnabled(false);
  }
  MakeButton(
      "BackButton", canvas, UiPlace::At({1, 0}, {-40, 40}, {260, 100}), "Back",
      [] { SceneManager::LoadSceneAsync("MainMenu"); }, HudColors::secondaryButton);
  panel.AddIdsPanel = BuildIdsPanel(canvas, panel);
}
