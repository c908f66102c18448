#pragma once
// The "MainMenu" screen: coin balance, graphics quality (from the device memory on the very first
// start, the player's choice afterwards), the settings panel with the music and sound sliders
// and the three quality toggles, the outside pages, and the way into a match.
// Quality levels: 0 Low, 1 Mid, 2 High, stored as "Graphics_Setting" and applied as
// QualitySettings' level. The scene binds the sliders to SetMusicLevel / SetSoundLevel and the toggles
// (one exclusive group) to Quality_Low / Quality_Mid / Qualtiy_High.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LinkMessage;
class Slider;
class Text;
class Toggle;

class MainMenuController : public Behaviour {
 public:
  Ref<GameObject> MainMenuPanel;
  Ref<GameObject> SettingPanel;
  Ref<GameObject> LoadingPanel;
  Ref<Slider> MusicSlider;
  Ref<Slider> SoundSlider;
  Ref<Text> Coins;
  Ref<GameObject> storeLoading;
  Ref<LinkMessage> linkMessage;  // says so when an outside page cannot be opened
  Ref<Toggle> low, mid, high;

  // Device memory in MB -> quality level: up to 2499 Low, up to 3199 Mid, above High.
  static int QualityForMemory(int megabytes);

  void CheckFirstTime();
  void Apply_Auto_Settings();
  void Apply_Graphics_Settings(int index);
  void SetSettingToggles();
  void Quality_Low(Toggle& t);
  void Quality_Mid(Toggle& t);
  void Qualtiy_High(Toggle& t);
  void PlayBtnPressed();
  void RateUs();
  void PrivacyPolicy();
  void MoreGames();
  void RemoveAds();
  void RestorePurchases();
  void OpenSettingPanel();
  void CloseSettingPanel();
  void SetSoundLevel(Slider& s);
  void SetMusicLevel(Slider& s);

 protected:
  void Start() override;
};
