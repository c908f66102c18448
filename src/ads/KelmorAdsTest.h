#pragma once
// The developer's ads test panel: one operation per button, a status line for the remote ad
// document, the banner-type switch and the listing of AddIds' text fields. The scene binds the
// buttons; the two whose label changes pass the pressed button's object.
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class GameObject;
class ScrollRect;
class Text;

class KelmorAdsTest : public Behaviour {
 public:
  Ref<Text> JsonStatusText;
  // One row of the listing, with a Text somewhere in it.
  Prefab TextPrefab;
  Ref<GameObject> AddIdsPanel;
  Ref<ScrollRect> IdsScrollview;

  static constexpr float kRowHeight = 100;

  void ShowBanner();
  void HideBanner();
  void Toggle_Banner_Type(GameObject& pressed);
  void ShowInterstitial();
  void ShowRewarded();
  void ReteUs();
  void NativeRating();
  void MoreGames();
  void ShowNative();
  void HideNative();
  void NativeAdsController(GameObject& pressed);
  void ShowAppOpen();
  void Show_AddIds();
  void AppLovin_LoadAds();
  void AppLovin_ShowInterstitial();
  void AppLovin_ShowAppOpenInt();
  void AppLovin_ShowRewarded();
  void ApplovinOpenDebugger();
  // Not a button of the game's own screens: the test panel is the one place that removes ads.
  void RemoveAdds();

  // "Banner Type :  <color=green>" + the type's name + " </color>".
  static std::string BannerTypeLabel();

 protected:
  void Start() override;

 private:
  Routine WatchDocument();
  void ListAddIds();
};
