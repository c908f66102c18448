/*
 * Runs the main menu by passing settings between the stored preferences, the widgets and the
 * engine. Start fills the sliders and the balance, then CheckFirstTime either applies the saved
 * quality or picks one for the device. The stored graphics level is the shared state: choosing a
 * level writes it, and the toggles are set from it. Slider and toggle callbacks store each change
 * as they apply it.
 */
#include "menus/MainMenuController.h"

#include <string>

#include "ads/AddsCalling.h"
#include "game/PrefKeys.h"
#include "game/Wallet.h"
#include "menus/DeploymentConfig.h"
#include "menus/LinkMessage.h"
#include "menus/MenuHelpers.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/KelmorAnalytics.h"

namespace {
void OpenIfConfigured(const Ref<LinkMessage>& message, const std::string& url) {
  // An address left empty by the deployment settings makes the button do nothing, rather than
  // asking the system to open an empty link.
  if (url.empty()) return;
  if (message)
    message->Open(url);
  else
    Application::OpenURL(url);
}
}  // namespace

int MainMenuController::QualityForMemory(int megabytes) {
  // The bounds leave no gap: 2499 gives 0, 2500 and 3199 give 1, and 3200 gives 2.
  if (megabytes <= 2499) return 0;
  return megabytes < 3200 ? 1 : 2;
}

void MainMenuController::Start() {
  Application::SetTargetFrameRate(60);
  // The sliders' listeners store the same values again, as the scene binds them.
  if (MusicSlider) MusicSlider->SetValue(PlayerPrefs::GetFloat(PrefKeys::Music));
  if (SoundSlider) SoundSlider->SetValue(PlayerPrefs::GetFloat(PrefKeys::Sound));
  if (Coins) Coins->text = std::to_string(Wallet::Balance());
  CheckFirstTime();
}

void MainMenuController::CheckFirstTime() {
  // Only the key's presence matters, not its value. Once it is written, automatic detection is not
  // run from here again and the saved level is kept.
  if (PlayerPrefs::HasKey(PrefKeys::FirstStart)) {
    Apply_Graphics_Settings(PlayerPrefs::GetInt(PrefKeys::GraphicsSetting));
    SetSettingToggles();
  } else {
    PlayerPrefs::SetInt(PrefKeys::FirstStart, 1);
    Apply_Auto_Settings();
  }
}

void MainMenuController::Apply_Auto_Settings() {
  // A renderer that draws on the CPU cannot carry shadows and multisampling at a playable rate.
  const int level = SystemInfo::graphicsDeviceIsSoftware() ? 0 : QualityForMemory(SystemInfo::systemMemorySize());
  // The level has to be stored before the next two calls, because both read it back from the
  // preferences instead of taking it from here.
  PlayerPrefs::SetInt(PrefKeys::GraphicsSetting, level);
  SetSettingToggles();
  Apply_Graphics_Settings(PlayerPrefs::GetInt(PrefKeys::GraphicsSetting));
}

void MainMenuController::Apply_Graphics_Settings(int index) {
  PlayerPrefs::SetInt(PrefKeys::GraphicsSetting, index);
  QualitySettings::SetQualityLevel(PlayerPrefs::GetInt(PrefKeys::GraphicsSetting));
}

void MainMenuController::SetSettingToggles() {
  // The position in this array is the quality level, so the order must stay low, mid, high.
  const Ref<Toggle>* toggles[] = {&low, &mid, &high};
  const int level = PlayerPrefs::GetInt(PrefKeys::GraphicsSetting);
  // A stored level outside 0 to 2 has no toggle and would index past the array, so the toggles
  // stay as they are.
  if (level < 0 || level > 2) return;
  if (const Ref<Toggle>& t = *toggles[level]) t->SetIsOn(true);
}

void MainMenuController::Quality_Low(Toggle& t) {
  // The callback also has to cope with a toggle that has just gone off. Ignoring that case means
  // that in a switch from low to high only the high toggle stores a level.
  if (t.isOn()) Apply_Graphics_Settings(0);
}
void MainMenuController::Quality_Mid(Toggle& t) {
  if (t.isOn()) Apply_Graphics_Settings(1);
}
void MainMenuController::Qualtiy_High(Toggle& t) {
  if (t.isOn()) Apply_Graphics_Settings(2);
}

void MainMenuController::PlayBtnPressed() {
  MusicController::Click();
  KelmorAnalytics::Log("MainMenu");
  // The ads object may be absent, in which case the menu goes straight on to loading.
  if (AddsCalling* ads = AddsCalling::Instance()) ads->ShowAds();
  ShowLoadingAndLoad(LoadingPanel, "CharacterSelection");
}

void MainMenuController::RateUs() { OpenIfConfigured(linkMessage, DeploymentConfig::Get().StoreUrl()); }
void MainMenuController::PrivacyPolicy() { OpenIfConfigured(linkMessage, DeploymentConfig::Get().privacyPolicy); }
void MainMenuController::MoreGames() { OpenIfConfigured(linkMessage, DeploymentConfig::Get().DeveloperUrl()); }

void MainMenuController::RemoveAds() { SetShown(storeLoading, true); }
void MainMenuController::RestorePurchases() { SetShown(storeLoading, true); }

void MainMenuController::OpenSettingPanel() {
  MusicController::Click();
  SetShown(MainMenuPanel, false);
  SetShown(SettingPanel, true);
  // The toggles are set again on each opening, so they show the level stored now.
  SetSettingToggles();
}

void MainMenuController::CloseSettingPanel() {
  MusicController::Click();
  SetShown(SettingPanel, false);
  SetShown(MainMenuPanel, true);
}

void MainMenuController::SetSoundLevel(Slider& s) {
  PlayerPrefs::SetFloat(PrefKeys::Sound, s.value());
  // This sets the listener's volume, whereas the music slider below changes only the music source.
  AudioListener::SetVolume(s.value());
}

void MainMenuController::SetMusicLevel(Slider& s) {
  PlayerPrefs::SetFloat(PrefKeys::Music, s.value());
  // The value is stored even with no music holder present; a holder reads it when it wakes.
  if (MusicController::instance) MusicController::instance->SetMusicLevel(s.value());
}
