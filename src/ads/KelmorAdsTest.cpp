/*
 * Turns presses on the ads test panel into calls on the facade or straight on the ad adapter, and
 * shows their state in labels. The facade's route applies its own tests, while the AppLovin_
 * operations and the two hides go round it to the adapter. A missing facade, adapter or policy
 * makes an operation do nothing or only log. Start fills the banner label and leaves a routine
 * waiting for the remote document.
 */
#include "ads/KelmorAdsTest.h"

#include <string>

#include "ads/AddIds.h"
#include "ads/AddIdsFields.h"
#include "ads/Adds.h"
#include "ads/AddsCalling.h"
#include "ads/AdsProvider.h"
#include "ads/AppLovinAdsManager.h"
#include "ads/NativeAdsController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

const char* BannerTypeName(Adds::BannerType type) {
  switch (type) {
    case Adds::BannerType::TopBanner:
      return "TopBanner";
    case Adds::BannerType::SmartBanner:
      return "SmartBanner";
    case Adds::BannerType::None:
      return "None";
  }
  // Reached only by a value outside the enumeration; with no default case, a compiler can warn
  // when a new type is not handled.
  return "None";
}

void SetLabel(GameObject& button, const std::string& text) {
  if (Text* label = button.GetComponentInChildren<Text>()) label->text = text;
}

AddsCalling* Facade() { return AddsCalling::Instance(); }
// While a facade exists its own adapter is used, even if that is null; the static instance counts
// only without a facade.
AppLovinAdsManager* Adapter() { return Facade() ? Facade()->adapter() : AppLovinAdsManager::Instance(); }

// The adapter's direct show: only what is ready, with the app-open gate closed first.
void ShowIfReady(bool (AppLovinAdsManager::*ready)() const, void (AppLovinAdsManager::*show)(), const char* missing) {
  AppLovinAdsManager* adapter = Adapter();
  if (!adapter || !(adapter->*ready)()) {
    Debug::Log(missing);
    return;
  }
  // The gate must close before the show starts. It is the adapter's Reload, run after the ad is
  // hidden or fails to display, that asks for it to be opened again.
  if (AddsCalling* facade = Facade()) facade->CanShowAppOpen = false;
  (adapter->*show)();
}
}  // namespace

// With the policy at TopBanner the text is "Banner Type :  <color=green>TopBanner </color>";
// without a policy the name is None.
std::string KelmorAdsTest::BannerTypeLabel() {
  const Adds* policy = Adds::Instance();
  return std::string("Banner Type :  <color=green>") +
         BannerTypeName(policy ? policy->Banner : Adds::BannerType::None) + " </color>";
}

void KelmorAdsTest::Start() {
  if (GameObject* bannerType = GameObject::Find("Banner Type")) SetLabel(*bannerType, BannerTypeLabel());
  StartCoroutine(WatchDocument());
}

Routine KelmorAdsTest::WatchDocument() {
  Text* status = JsonStatusText.get();
  if (AddIds::JsonLink->empty()) {
    if (status) {
      status->text = "Json Link is Empty !";
      status->color = kRed;
    }
    co_return;
  }
  co_await WaitUntil([] { return AdsProvider::Is_JsonLoaded.get(); });
  // The label is fetched again because it may have been destroyed during the wait, which has no
  // time limit.
  if ((status = JsonStatusText.get())) {
    status->text = "Json is Loaded !";
    status->color = kGreen;
  }
}

void KelmorAdsTest::ShowBanner() {
  if (AddsCalling* facade = Facade()) facade->ShowBanner();
}

// Asks the adapter directly, so hiding is not subject to the facade's tests as showing is.
void KelmorAdsTest::HideBanner() {
  if (AppLovinAdsManager* adapter = Adapter()) adapter->HideBanner();
}

void KelmorAdsTest::Toggle_Banner_Type(GameObject& pressed) {
  Adds* policy = Adds::Instance();
  if (!policy) return;
  // None also becomes TopBanner, so after the first press the switch alternates between two types
  // and never returns to None. Only the policy changes; no banner is shown or resized here.
  policy->Banner =
      policy->Banner == Adds::BannerType::TopBanner ? Adds::BannerType::SmartBanner : Adds::BannerType::TopBanner;
  SetLabel(pressed, BannerTypeLabel());
}

void KelmorAdsTest::ShowInterstitial() {
  if (AddsCalling* facade = Facade()) facade->ShowAds();
}

void KelmorAdsTest::ShowRewarded() {
  if (AddsCalling* facade = Facade()) facade->ShowRewardedAds();
}

void KelmorAdsTest::ReteUs() {
  if (AddsCalling* facade = Facade()) facade->ShowRating();
}

void KelmorAdsTest::NativeRating() {
  if (AddsCalling* facade = Facade()) facade->ShowNativeRating();
}

void KelmorAdsTest::MoreGames() {
  if (AddsCalling* facade = Facade()) facade->MoreGames();
}

void KelmorAdsTest::ShowNative() {
  if (AddsCalling* facade = Facade()) facade->ShowNativeAd();
}

void KelmorAdsTest::HideNative() {
  if (AppLovinAdsManager* adapter = Adapter()) adapter->HideNativeBanner();
}

// Inside this class the method's name hides the class of the same name, hence the leading :: on
// the type. The hook must sit on the pressed object itself. Switching it on or off runs its enable
// or disable step, which shows or hides the MREC view.
void KelmorAdsTest::NativeAdsController(GameObject& pressed) {
  Debug::Log(pressed.name);
  ::NativeAdsController* hook = pressed.GetComponent<::NativeAdsController>();
  if (!hook) return;
  hook->SetEnabled(!hook->enabled());
  SetLabel(pressed, hook->enabled() ? R"(Native Ads Controller :<color="green"> Enabled </color>)"
                                    : R"(Native Ads Controller :<color="red"> Disabled </color>)");
}

void KelmorAdsTest::ShowAppOpen() {
  if (AddsCalling* facade = Facade()) facade->ShowAppOpenAd(false);
}

void KelmorAdsTest::Show_AddIds() {
  if (AddIdsPanel) AddIdsPanel->SetActive(true);
  ListAddIds();
}

void KelmorAdsTest::ListAddIds() {
  RectTransform* content = IdsScrollview ? IdsScrollview->content.get() : nullptr;
  if (!content) return;
  // The rows of an earlier listing go first, otherwise each opening of the panel would add a
  // second set over them.
  for (Transform* row : content->transform().children()) Object::Destroy(row->gameObject());
  const std::vector<AddIdsField> fields = AddIdsFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Rows are placed by field index, not by rows made: with three fields of which the second is a
    // number, the rows sit at 0 and -200 and the content is 300 high.
    if (!fields[i].text) continue;  // a number: its row stays empty
    GameObject* row = Instantiate(TextPrefab, &content->transform());
    if (!row) return;
    if (Text* label = row->GetComponentInChildren<Text>())
      label->text = "- <color=#20FF00>" + fields[i].name + " </color> = " + *fields[i].text;
    if (auto* rect = row->GetComponent<RectTransform>())
      rect->anchoredPosition = {0, -kRowHeight * static_cast<float>(i)};
  }
  content->sizeDelta.y = kRowHeight * static_cast<float>(fields.size());
  // Comes after the height is set, since the normalised position is relative to the content's
  // size.
  IdsScrollview->SetVerticalNormalizedPosition(1);
}

void KelmorAdsTest::AppLovin_LoadAds() {
  if (AppLovinAdsManager* adapter = Adapter()) adapter->LoadAds();
}

void KelmorAdsTest::AppLovin_ShowInterstitial() {
  ShowIfReady(&AppLovinAdsManager::IsInterstitialLoaded, &AppLovinAdsManager::ShowInterstitial,
              "Applovin Interstitial Ad not Available");
}

void KelmorAdsTest::AppLovin_ShowAppOpenInt() {
  ShowIfReady(&AppLovinAdsManager::IsAppOpenIntLoaded, &AppLovinAdsManager::ShowAppOpenInt,
              "Applovin AppOpen-Interstitial Ad not Available");
}

void KelmorAdsTest::AppLovin_ShowRewarded() {
  ShowIfReady(&AppLovinAdsManager::IsRewardedLoaded, &AppLovinAdsManager::ShowRewarded,
              "Applovin Rewarded Ad not Available");
}

// Pressed before the formats are set up, this is kept by the adapter and the debugger opens later.
void KelmorAdsTest::ApplovinOpenDebugger() {
  if (AppLovinAdsManager* adapter = Adapter()) adapter->OpenDebugger();
}

void KelmorAdsTest::RemoveAdds() {
  if (AddsCalling* facade = Facade()) facade->RemoveAdds();
}
