#include <string>

#include "ads/KelmorAdsMenuItem.h"
#include "menus/AppSettings.h"
#include "menus/ClickItem.h"
#include "menus/ControlsPanel.h"
#include "menus/LinkMessage.h"
#include "menus/MainMenuController.h"
#include "menus/MultiTextGradient.h"
#include "menus/StoreOverlay.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/menus/MenuLife.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

namespace {
// A labelled slider; the caller sets its range and binds it.
Slider& MakeLabelledSlider(const std::string& name, Transform& panel, float y, const std::string& caption) {
  // Its right edge stays clear of the knob, which overhangs the track's start at the lowest value.
  MakeLabel(name + "Label", panel, UiPlace::At({0.5f, 0.5f}, {-380, y}, {360, 60}), caption, 40,
            TextAnchor::MiddleRight);
  // The slider is added to the track's own object, so moving or hiding that object takes the
  // control with it; the label is a separate sibling.
  Image& track = MakePanel(name, panel, UiPlace::At({0.5f, 0.5f}, {120, y}, {560, 40}), HudColors::secondaryButton);
  return track.gameObject().AddComponent<Slider>();
}

// The tick box sits at the toggle's left end (the painter draws it there, a height wide); the
// caption takes the rest, clear of it.
Toggle& MakeTickToggle(const std::string& name, Transform& panel, Vector2 at, Vector2 size,
                       const std::string& caption) {
  Image& box = MakePanel(name, panel, UiPlace::At({0.5f, 0.5f}, at, size), HudColors::card);
  // The label stretches with its parent, less the box and a margin. For a 250 x 90 toggle it is
  // 250 - 90 - 10 = 150 wide and shifted right by 45, so it runs from 95 to 245, just past the 90
  // wide box. The font is fitted to 140, a little less than the label, so the caption does not
  // touch its ends.
  MakeLabel("Text", box.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {size.y / 2, 0}, {-size.y - 10, 0}}, caption,
            FitFontSize(caption, 38, size.x - size.y - 20));
  return box.gameObject().AddComponent<Toggle>();
}

// The three levels share one row: 250 wide at a spacing of 290 leaves gaps of 40.
Toggle& MakeQualityToggle(const std::string& name, Transform& panel, float x, const std::string& caption) {
  return MakeTickToggle(name, panel, {x, -120}, {250, 90}, caption);
}

// The controls page: look, window and on-screen controls, the six action keys, what the last key
// change did, and the way back to the default keys. It keeps below the coin counter at the top
// right (the reference screen's top 120 pixels), so neither covers the other at any aspect.
GameObject& MakeControlsPanel(Transform& canvas) {
  Popup popup = MakePopup("ControlsPanel", canvas, UiPlace::At({0.5f, 0.5f}, {0, -70}, {1400, 860}));
  Transform& p = popup.panel;
  auto& page = popup.cover.AddComponent<ControlsPanel>();
  Ref<ControlsPanel> c(page);
  MakeLabel("ControlsTitle", p, UiPlace::At({0.5f, 1}, {0, -20}, {800, 80}), "Controls", 60);
  Slider& sensitivity = MakeLabelledSlider("SensitivitySlider", p, 270, "Look speed");
  sensitivity.minValue = ControlSettings::kMinSensitivity;
  sensitivity.maxValue = ControlSettings::kMaxSensitivity;
  sensitivity.onValueChanged.AddListener([c](float v) {
    if (c) c->SetSensitivity(v);
  });
  page.sensitivity = sensitivity;
  constexpr Vector2 kToggle{520, 80};
  struct Switch {
    const char* name;
    const char* caption;
    Vector2 at;
    bool ControlSettings::*setting;
    Ref<Toggle> ControlsPanel::*field;
  };
  const Switch switches[] = {
      {"InvertLookToggle", "Invert look", {-290, 170}, &ControlSettings::invertLook, &ControlsPanel::invertLook},
      {"FullscreenToggle", "Fullscreen", {290, 170}, &ControlSettings::fullscreen, &ControlsPanel::fullscreen},
      {"VSyncToggle", "VSync", {-290, 80}, &ControlSettings::vsync, &ControlsPanel::vsync},
      {"TouchControlsToggle",
       "Touch controls",
       {290, 80},
       &ControlSettings::touchControls,
       &ControlsPanel::touchControls},
  };
  for (const Switch& sw : switches) {
    Toggle& t = MakeTickToggle(sw.name, p, sw.at, kToggle, sw.caption);
    t.onValueChanged.AddListener([c, setting = sw.setting](bool on) {
      if (c) c->SetSwitch(setting, on);
    });
    page.*sw.field = t;
  }
  for (int a = 0; a < kKeyActionCount; ++a) {
    const Vector2 at{a % 2 == 0 ? -290.f : 290.f, -25.f - 92.f * static_cast<float>(a / 2)};
    Button& key = MakeButton(
        "KeyButton_" + std::to_string(a), p, UiPlace::At({0.5f, 0.5f}, at, {520, 80}), "",
        [c, a] {
          if (c) c->Rebind(static_cast<KeyAction>(a));
        },
        HudColors::secondaryButton);
    Text* caption = key.transform().Find("Text")->gameObject().GetComponent<Text>();
    caption->fontSize = 36;
    page.keyCaptions[static_cast<size_t>(a)] = *caption;
  }
  page.notice = MakeLabel("KeyNotice", p, UiPlace::At({0.5f, 0.5f}, {0, -278}, {1300, 44}), "", 32,
                          TextAnchor::MiddleCenter, HudColors::runner);
  Ref<GameObject> self(popup.cover);
  MakeButton("CloseControlsButton", p, UiPlace::At({0.5f, 0}, {-200, 30}, {300, 96}), "Close", [self] {
    if (self) self->SetActive(false);
  });
  MakeButton(
      "ResetKeysButton", p, UiPlace::At({0.5f, 0}, {200, 30}, {420, 96}), "Reset to defaults",
      [c] {
        if (c) c->ResetKeys();
      },
      HudColors::secondaryButton);
  // Esc first gives up a wait for a key, then closes the page.
  popup.cover.AddComponent<BackAction>().onBack.AddListener([c, self] {
    if (c && c->CancelRebind()) return;
    if (self) self->SetActive(false);
  });
  popup.cover.SetActive(false);
  return popup.cover;
}

// The tappable backdrop props: bananas tagged "Item" that ClickItem collects, bobbing in the air
// (spheres when the model cannot be read).
void MakeBackdropItems() {
  const Vector3 spots[] = {{-2.4f, 0.6f, 1.5f}, {2.5f, 0.9f, 2.0f}, {-1.6f, 2.3f, 2.5f}, {1.8f, 2.6f, 3.0f}};
  int n = 0;
  for (const Vector3& at : spots) {
    GameObject& fruit = GameObject::Create("Item_" + std::to_string(n));
    fruit.tag = "Item";
    fruit.transform().SetPosition(at);
    fruit.AddComponent<SphereCollider>(0.25f);
    if (AddBobbingBanana(fruit.transform(), 0.27f * static_cast<float>(n++))) continue;
    auto& r = fruit.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Primitive(MeshKind::Sphere, Vector3(0.5f), "fruit");
    r.SetSharedMaterial(Material::Create("Fruit", {1, 0.82f, 0.15f}));
  }
}

// A corner of a jungle arena behind the buttons: grass, two climbable walls, and the two monkeys
// of the game idling in it, the runner's gorilla on the left and the hunter's monkey on the right.
void MakeArenaCorner() {
  const auto piece = [](const char* name, const char* material, Color color, Vector3 at, Vector3 size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Primitive(MeshKind::Box, size);
    r.SetSharedMaterial(Material::Create(material, color));
  };
  piece("CornerGround", "ArenaGround", {0.36f, 0.6f, 0.25f}, {0, -0.25f, 6}, {24, 0.5f, 16});
  piece("CornerBackWall", "ArenaClimbable", {0.42f, 0.32f, 0.22f}, {0, 2.5f, 11}, {24, 6, 1});
  piece("CornerSideWall", "ArenaClimbable", {0.42f, 0.32f, 0.22f}, {-7.5f, 2.5f, 6}, {1, 6, 10});
  AddMenuMonkey(false, {-3.4f, 0, 3.2f}, 200);
  AddMenuMonkey(true, {3.3f, 0, 3.4f}, 155);
}

// A hidden full-screen overlay, opaque so nothing of the menu shows through, with a message
// ("MessageText") and a Close button.
struct MessageOverlay {
  // Both are references into the scene, which owns the objects; the struct only hands them to the
  // caller.
  GameObject& overlay;
  Text& message;
};
// The text starts empty. The caller adds the component that goes with the overlay and gives it the
// returned message, so one builder serves both the store and the link overlay.
MessageOverlay MakeMessageOverlay(const std::string& name, Transform& canvas) {
  Image& overlay = MakePanel(name, canvas, UiPlace::Fill(), {0.06f, 0.08f, 0.11f, 1}, false);
  Text& message =
      MakeLabel("MessageText", overlay.transform(), UiPlace::At({0.5f, 0.5f}, {0, 80}, {1600, 200}), "", 52);
  Ref<GameObject> self(overlay.gameObject());
  BackVia(overlay.gameObject(), MakeButton("CloseButton", overlay.transform(),
                                           UiPlace::At({0.5f, 0.5f}, {0, -120}, {300, 100}), "Close", [self] {
                                             if (self) self->SetActive(false);
                                           }));
  overlay.gameObject().SetActive(false);
  return {overlay.gameObject(), message};
}

// "Quit Quillfen?" with Quit and Cancel over everything of the menu; the way back cancels.
// Quitting loses nothing: every choice was stored when it was made.
GameObject& MakeQuitDialog(Transform& canvas) {
  Popup popup = MakePopup("QuitPanel", canvas, UiPlace::At({0.5f, 0.5f}, {0, 0}, {900, 420}));
  Transform& p = popup.panel;
  MakeLabel("QuitTitle", p, UiPlace::At({0.5f, 1}, {0, -50}, {800, 110}), "Quit Quillfen?", 72);
  Ref<GameObject> self(popup.cover);
  // Staying is the safe answer, so it is the bright one.
  MakeButton(
      "QuitButton", p, UiPlace::At({0.5f, 0}, {-190, 50}, {320, 110}), "Quit", [] { Application::Quit(); },
      HudColors::secondaryButton);
  Button& cancel = MakeButton("CancelButton", p, UiPlace::At({0.5f, 0}, {190, 50}, {320, 110}), "Cancel", [self] {
    if (self) self->SetActive(false);
  });
  BackVia(popup.cover, cancel);
  popup.cover.SetActive(false);
  return popup.cover;
}

// The colour and name are copied into the builder, so it can still run after this call has
// returned.
Prefab CollectEffect(const std::string& name, Color color) {
  return Prefab(name, [color, name](GameObject& root) {
    auto& r = root.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Primitive(MeshKind::Sphere, Vector3(0.8f), name);
    r.SetSharedMaterial(Material::Create(name, color));
  });
}
}  // namespace

void BuildMainMenuScene() {
  MenuScreen screen = MakeMenuScreen("MainMenu", MenuColors::clear, {0, 1.5f, -5}, {0, 1.5f, 0});
  Transform& canvas = screen.canvas->transform();
  GameObject& controllerObject = GameObject::Create("MainMenuController");
  auto& menu = controllerObject.AddComponent<MainMenuController>();
  auto& qualityGroup = controllerObject.AddComponent<ToggleGroup>();
  // Development builds only (AppSettings idles otherwise): lower the resolution when frames are slow.
  controllerObject.AddComponent<AppSettings>().variableResolution = true;
  Ref<MainMenuController> m(menu);

  MakeArenaCorner();
  MakeBackdropItems();
  auto& clicker = screen.camera->gameObject().AddComponent<ClickItem>();
  clicker.camera = *screen.camera;
  clicker.CollectedEffect = {CollectEffect("CollectBurst", {1, 0.9f, 0.3f}),
                             CollectEffect("CollectPop", {0.4f, 1, 0.5f})};
  clicker.ItemSounds = {AudioClip::Create("collect_a", 0.3f), AudioClip::Create("collect_b", 0.3f)};
  screen.camera->gameObject().AddComponent<AudioSource>().playOnAwake = false;

  Text& title = MakeLabel("Title", canvas, UiPlace::At({0.5f, 1}, {0, -60}, {1400, 200}), "QUILLFEN", 150);
  title.gameObject().AddComponent<MultiTextGradient>().colors = {
      {1, 0.92f, 0.3f, 1}, {1, 0.55f, 0.1f, 1}, {0.85f, 0.2f, 0.1f, 1}};
  menu.Coins = MakeCoinBox(canvas);

  GameObject& mainPanel = MakeUiObject("MainMenuPanel", canvas, UiPlace::Fill());
  Transform& mp = mainPanel.transform();
  MakeButton("PlayButton", mp, UiPlace::At({0.5f, 0.5f}, {0, -40}, {460, 140}), "PLAY", [m] {
    if (m) m->PlayBtnPressed();
  });
  MakeButton(
      "SettingsButton", mp, UiPlace::At({0, 0}, {40, 40}, {300, 100}), "Settings",
      [m] {
        if (m) m->OpenSettingPanel();
      },
      HudColors::secondaryButton);
  MakeButton(
      "RateButton", mp, UiPlace::At({0, 0}, {360, 40}, {240, 100}), "Rate",
      [m] {
        if (m) m->RateUs();
      },
      HudColors::secondaryButton);
  MakeButton(
      "PrivacyButton", mp, UiPlace::At({0, 0}, {620, 40}, {240, 100}), "Privacy",
      [m] {
        if (m) m->PrivacyPolicy();
      },
      HudColors::secondaryButton);
  MakeButton(
      "MoreGamesButton", mp, UiPlace::At({1, 0}, {-40, 40}, {320, 100}), "More Games",
      [m] {
        if (m) m->MoreGames();
      },
      HudColors::secondaryButton);
  MakeButton(
      "RemoveAdsButton", mp, UiPlace::At({1, 0}, {-380, 40}, {300, 100}), "Remove Ads",
      [m] {
        if (m) m->RemoveAds();
      },
      HudColors::secondaryButton);
  MakeButton(
      "RestoreButton", mp, UiPlace::At({1, 0}, {-700, 40}, {300, 100}), "Restore",
      [m] {
        if (m) m->RestorePurchases();
      },
      HudColors::secondaryButton);
  if (Application::isDevelopmentBuild()) {
    Button& adsTest = MakeButton(
        "AdsTestButton", mp, UiPlace::At({0, 1}, {40, -40}, {300, 100}), "Ads Test",
        [] { SceneManager::LoadSceneAsync("AdsTest"); }, HudColors::secondaryButton);
    adsTest.gameObject().AddComponent<KelmorAdsMenuItem>();
  }
  menu.MainMenuPanel = mainPanel;

  Popup settings = MakePopup("SettingPanel", canvas, UiPlace::At({0.5f, 0.5f}, {0, -40}, {1200, 700}));
  Transform& sp = settings.panel;
  MakeLabel("SettingsTitle", sp, UiPlace::At({0.5f, 1}, {0, -30}, {800, 90}), "Settings", 64);
  menu.MusicSlider = MakeLabelledSlider("MusicSlider", sp, 150, "Music");
  menu.SoundSlider = MakeLabelledSlider("SoundSlider", sp, 40, "Sound");
  menu.MusicSlider->onValueChanged.AddListener([m](float) {
    if (m && m->MusicSlider) m->SetMusicLevel(*m->MusicSlider);
  });
  menu.SoundSlider->onValueChanged.AddListener([m](float) {
    if (m && m->SoundSlider) m->SetSoundLevel(*m->SoundSlider);
  });
  MakeLabel("QualityLabel", sp, UiPlace::At({0.5f, 0.5f}, {0, -40}, {600, 60}), "Graphics", 40);
  menu.low = MakeQualityToggle("LowToggle", sp, -290, "Low");
  menu.mid = MakeQualityToggle("MidToggle", sp, 0, "Mid");
  menu.high = MakeQualityToggle("HighToggle", sp, 290, "High");
  menu.low->onValueChanged.AddListener([m](bool) {
    if (m && m->low) m->Quality_Low(*m->low);
  });
  menu.mid->onValueChanged.AddListener([m](bool) {
    if (m && m->mid) m->Quality_Mid(*m->mid);
  });
  menu.high->onValueChanged.AddListener([m](bool) {
    if (m && m->high) m->Qualtiy_High(*m->high);
  });
  BackVia(settings.cover,
          MakeButton("CloseSettingsButton", sp, UiPlace::At({0.5f, 0}, {0, 40}, {300, 100}), "Close", [m] {
            if (m) m->CloseSettingPanel();
          }));
  settings.cover.SetActive(false);
  // Joined while hidden: the toggles enter the group when the panel opens, all off until the
  // menu switches on the stored level, so the group never picks a level by itself.
  for (Toggle* t : {menu.low.get(), menu.mid.get(), menu.high.get()}) t->SetGroup(&qualityGroup);
  menu.SettingPanel = settings.cover;

  // Over the settings: its page opens from there and closes back to it.
  Ref<GameObject> controls(MakeControlsPanel(canvas));
  MakeButton(
      "ControlsButton", sp, UiPlace::At({0.5f, 0}, {-370, 40}, {300, 100}), "Controls",
      [controls] {
        if (controls) controls->SetActive(true);
      },
      HudColors::secondaryButton);

  // The store is not reachable on this platform; the overlay says so and closes on a tap.
  MessageOverlay store = MakeMessageOverlay("StoreLoading", canvas);
  store.overlay.AddComponent<StoreOverlay>().message = store.message;
  menu.storeLoading = store.overlay;
  MessageOverlay link = MakeMessageOverlay("LinkMessage", canvas);
  auto& linkMessage = link.overlay.AddComponent<LinkMessage>();
  linkMessage.message = link.message;
  menu.linkMessage = linkMessage;

  if (Application::canQuit()) {
    // Over the settings too, whose Quit button asks the same question.
    Ref<GameObject> quit(MakeQuitDialog(canvas));
    auto ask = [quit] {
      if (quit) quit->SetActive(true);
    };
    mainPanel.AddComponent<BackAction>().onBack.AddListener(ask);
    MakeButton("QuitGameButton", sp, UiPlace::At({0.5f, 0}, {370, 40}, {300, 100}), "Quit", ask,
               HudColors::secondaryButton);
  }

  menu.LoadingPanel = AddLoadingPanel(screen);
}
