/*
 * Runs the main menu and its music holder inside a live engine and checks what they leave in
 * PlayerPrefs, QualitySettings, AudioListener and the widgets. Tests that need certain
 * preferences, memory or renderer set them before Build, because Build ends with the frame in
 * which the components start and read them. After that, a widget change travels through its
 * listener to the controller, which stores the value and applies it, so a test moves a widget and
 * then looks at both ends.
 */
#include <gtest/gtest.h>

#include "ads/AdObject.h"
#include "game/PrefKeys.h"
#include "menus/MainMenuController.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

// A main menu wired as its scene wires it: sliders and toggles bound to the controller, the
// toggles in one group on a hidden settings panel, and a music holder.
struct MainMenuTest : ::testing::Test {
  Engine engine;
  // Build points both at the objects it has just made, so they are null before it and follow the
  // latest call when a test builds more than once.
  MusicController* music = nullptr;
  MainMenuController* menu = nullptr;

  void Build() {
    GameObject& holder = GameObject::Create("Music");
    auto& bg = holder.AddComponent<AudioSource>();
    music = &holder.AddComponent<MusicController>();
    music->BGMusic = bg;

    GameObject& root = GameObject::Create("Menu");
    menu = &root.AddComponent<MainMenuController>();
    auto& group = root.AddComponent<ToggleGroup>();
    GameObject& mainPanel = GameObject::Create("Main");
    GameObject& settings = GameObject::Create("Settings");
    menu->MainMenuPanel = mainPanel;
    menu->SettingPanel = settings;
    Ref<MainMenuController> m(menu);
    menu->MusicSlider = Child<Slider>(settings);
    menu->SoundSlider = Child<Slider>(settings);
    // The listener ignores the float it is given and hands over the slider itself, from which the
    // controller takes the value.
    menu->MusicSlider->onValueChanged.AddListener([m](float) { m->SetMusicLevel(*m->MusicSlider); });
    menu->SoundSlider->onValueChanged.AddListener([m](float) { m->SetSoundLevel(*m->SoundSlider); });
    menu->low = Child<Toggle>(settings);
    menu->mid = Child<Toggle>(settings);
    menu->high = Child<Toggle>(settings);
    // The bool is ignored here too: the controller gets the toggle and has to tell on from off
    // itself, since the group also fires this when it switches a toggle off.
    menu->low->onValueChanged.AddListener([m](bool) { m->Quality_Low(*m->low); });
    menu->mid->onValueChanged.AddListener([m](bool) { m->Quality_Mid(*m->mid); });
    menu->high->onValueChanged.AddListener([m](bool) { m->Qualtiy_High(*m->high); });
    // The panel is hidden before the first frame, so the menu has to set up its sliders and
    // toggles while they are inactive.
    settings.SetActive(false);
    for (Toggle* t : {menu->low.get(), menu->mid.get(), menu->high.get()}) t->SetGroup(&group);
    // Steps Engine::Current() and not the `engine` member, because one test builds the menu inside
    // a second, local Engine.
    Engine::Current().Step(1.0 / 60);  // Start
  }

  template <class T>
  T& Child(GameObject& parent) {
    GameObject& go = GameObject::Create("Widget");
    go.transform().SetParent(&parent.transform());
    return go.AddComponent<T>();
  }

  int StoredLevel() const { return PlayerPrefs::GetInt(PrefKeys::GraphicsSetting); }
};

TEST(QualityForMemory, ThresholdsAt2500And3200) {
  // Each threshold is tried at its value and one below: 2499 gives 0 and 2500 gives 1, 3199 gives
  // 1 and 3200 gives 2.
  const struct { int mb, level; } cases[] = {{0, 0}, {2499, 0}, {2500, 1}, {3199, 1}, {3200, 2}, {16000, 2}};
  for (auto c : cases) EXPECT_EQ(MainMenuController::QualityForMemory(c.mb), c.level) << c.mb << " MB";
}

TEST_F(MainMenuTest, FirstStartTakesTheLevelFromMemoryAndShowsItsToggle) {
  // A software renderer starts at Low whatever the memory.
  const struct {
    int mb;
    // "LLVM" alone must not count as software: the Radeon name contains it and keeps level 1 from
    // its 3199 MB, while llvmpipe drops to 0 despite 16000 MB.
    const char* renderer;
    int level;
  } cases[] = {{2499, "", 0},
               {2500, "", 1},
               {3199, "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", 1},
               {3200, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 2},
               {16000, "llvmpipe (LLVM 15.0.6, 256 bits)", 0},
               {16000, "softpipe", 0},
               {8000, "Google SwiftShader", 0},
               {8000, "GDI Generic Software Rasterizer", 0}};
  for (auto c : cases) {
    // Each case needs an engine without the first-start mark. Were the mark kept from the first
    // row, the second would stay at level 0 instead of reaching 1.
    Engine fresh;
    SystemInfo::SetSystemMemorySizeOverride(c.mb);
    SystemInfo::SetGraphicsDeviceName(c.renderer);
    Build();
    EXPECT_EQ(StoredLevel(), c.level) << c.mb << " MB, " << c.renderer;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.mb << " MB, " << c.renderer;
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstStart), 1);
    menu->OpenSettingPanel();
    const Toggle* toggles[] = {menu->low.get(), menu->mid.get(), menu->high.get()};
    // Exactly one toggle may be on, the one whose index equals the level.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->isOn(), i == c.level) << c.mb << " MB, toggle " << i;
  }
}

TEST_F(MainMenuTest, ChosenLevelIsKeptAndTheMemoryTestNeverRunsAgain) {
  PlayerPrefs::SetInt(PrefKeys::FirstStart, 1);
  PlayerPrefs::SetInt(PrefKeys::GraphicsSetting, 2);
  // 1000 MB would give level 0, so finding 2 below shows that the stored choice won.
  SystemInfo::SetSystemMemorySizeOverride(1000);
  Build();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(menu->high->isOn());
}

TEST_F(MainMenuTest, TogglesApplyWhenSwitchedOnAndAToggleSwitchedOffChangesNothing) {
  // 8000 MB makes the first start choose High, so there is a toggle for the group to switch off.
  SystemInfo::SetSystemMemorySizeOverride(8000);
  Build();
  menu->OpenSettingPanel();
  menu->low->SetIsOn(true);  // the group switches High off: only Low's level counts
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_FALSE(menu->high->isOn());
  // A toggle outside the group, left off, is passed straight to the handlers, so no listener or
  // group takes part.
  Toggle off;
  menu->Quality_Mid(off);
  menu->Qualtiy_High(off);
  EXPECT_EQ(StoredLevel(), 0);
}

TEST_F(MainMenuTest, FirstRunSlidersShowFullVolumeAndSlidersStoreAndSetVolumes) {
  Build();
  EXPECT_FLOAT_EQ(menu->MusicSlider->value(), 1);
  EXPECT_FLOAT_EQ(menu->SoundSlider->value(), 1);
  menu->MusicSlider->SetValue(0);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::Music), 0);
  EXPECT_FLOAT_EQ(music->BGMusic->volume(), 0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);  // music alone is silenced
  menu->SoundSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::Sound), 0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
}

TEST_F(MainMenuTest, MusicHolderAppliesStoredVolumesAndTheFirstHolderStaysTheInstance) {
  // The two volumes differ, so mixing up the keys would show: Sound goes to the listener, Music to
  // the holder's own source.
  PlayerPrefs::SetFloat(PrefKeys::Sound, 0.5f);
  PlayerPrefs::SetFloat(PrefKeys::Music, 0.2f);
  Build();
  EXPECT_FLOAT_EQ(music->BGMusic->volume(), 0.2f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  GameObject::Create("Second").AddComponent<MusicController>();
  EXPECT_EQ(MusicController::instance.get(), music);
}

TEST_F(MainMenuTest, SettingsPanelSwapsWithTheMainPanel) {
  Build();
  menu->OpenSettingPanel();
  EXPECT_TRUE(menu->SettingPanel->activeSelf());
  EXPECT_FALSE(menu->MainMenuPanel->activeSelf());
  menu->CloseSettingPanel();
  EXPECT_FALSE(menu->SettingPanel->activeSelf());
  EXPECT_TRUE(menu->MainMenuPanel->activeSelf());
}

TEST_F(MainMenuTest, PlayAsksForAnInterstitialAndRecordsTheFirstRequest) {
  Build();
  AdObject ads;
  // The unit has to be ready before Play is pressed for the show request to reach the network.
  ads.net->SetReady(AddIds::AppLovinInterstitialId, true);
  menu->PlayBtnPressed();
  EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show interstitial " + AddIds::AppLovinInterstitialId}));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::ShowAds), 1);
}

}  // namespace
