/*
 * Fixes the app's identifier first, then puts together the long-lived services within one
 * construction batch. Repeated calls are harmless because each part is guarded: the music holder
 * by MusicController::instance, the services by a look-up of their holder and a test for each
 * component. A service gets its fields only in the call that adds it, so a later call leaves its
 * settings alone. The ad object comes last and does its own check.
 */
#include "scenes/AppServices.h"

#include <string>

#include "ads/AddIds.h"
#include "menus/DeploymentConfig.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/DialogView.h"
#include "scenes/menus/AdObject.h"
#include "scenes/menus/MenuScreen.h"
#include "scenes/widgets/HudWidgets.h"
#include "services/AppTracking.h"
#include "services/FakeLoading.h"
#include "services/KelmorAnalytics.h"
#include "services/KelmorAppNotifications.h"
#include "services/NotificationController.h"
#include "services/PopupView.h"

namespace {
// Both the look-up and the creation use this name. If they differed, each call would make another
// holder with a second set of services.
constexpr const char* kHolderName = "AppServices";
// Popups draw at 1000, so the loading cover sorts at 999 and a popup raised while loading still
// shows above it.
constexpr int kLoadingSortingOrder = DialogView::kSortingOrder - 1;

void BuildMusicHolder() {
  GameObject& holder = GameObject::Create("MusicController");
  auto& music = holder.AddComponent<MusicController>();
  auto& bg = GameObject::Create("BGMusic").AddComponent<AudioSource>();
  bg.gameObject().transform().SetParent(&holder.transform(), false);
  music.menuTheme = AudioClip::Create("menu_music", 80.f, "theme_menu");
  bg.clip = music.menuTheme;
  bg.loop = true;
  auto& effects = GameObject::Create("EffectSource").AddComponent<AudioSource>();
  effects.gameObject().transform().SetParent(&holder.transform(), false);
  effects.playOnAwake = false;
  music.BGMusic = bg;
  music.EffectSource = effects;
  music.clickSfx = AudioClip::Create("click", 0.08f);
}

// A full-screen "Loading..." cover on a canvas of its own, under the popups, hidden.
GameObject& BuildLoadingPanel(Transform& holder) {
  GameObject& canvasObject = GameObject::Create("LoadingCanvas");
  canvasObject.transform().SetParent(&holder, false);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.sortingOrder = kLoadingSortingOrder;
  canvas.matchWidthOrHeight = 1;
  Image& panel = MakePanel("FakeLoadingPanel", canvasObject.transform(), UiPlace::Fill(), MenuColors::loading, false);
  MakeLoadingCaption(panel.transform(), "Loading", 64);
  // The panel is hidden rather than its canvas, so activating the returned object is enough to
  // show the cover.
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

Prefab NotificationsSetup() {
  // Reminders are titled with the app's name from the ad configuration.
  return Prefab("Notifications", [](GameObject& root) {
    AddIds::Init();
    root.AddComponent<KelmorAppNotifications>().appName = AddIds::AppName;
  });
}

// Null means the holder already had the component. Callers use that to skip the wiring, which also
// avoids building a second loading panel.
template <class T>
T* AddOnce(GameObject& holder) {
  return holder.GetComponent<T>() ? nullptr : &holder.AddComponent<T>();
}

// The app's one identity is its deployment's; the ad configuration's Package must name it too.
void SetIdentity() {
  // The check below reads the identifier back, so it has to be set first. A mismatch is logged and
  // start-up carries on.
  Application::SetIdentifier(DeploymentConfig::Get().applicationId);
  AddIds::Init();
  if (AddIds::Package != Application::identifier())
    Debug::LogError("config/ads: Package '" + AddIds::Package + "' is not the app's identifier '" +
                    Application::identifier() + "' (config/deployment); the store links name the latter");
}
}  // namespace

void BuildAppServices() {
  SetIdentity();
  // The batch lasts until the function returns, so it spans the music holder and the ad object
  // too.
  ConstructionBatch batch;  // every field below is set before the services Awake
  if (!MusicController::instance) BuildMusicHolder();
  GameObject* found = GameObject::Find(kHolderName);
  GameObject& holder = found ? *found : GameObject::Create(kHolderName);
  Object::DontDestroyOnLoad(holder);
  AddOnce<DialogView>(holder);
  if (auto* popups = AddOnce<PopupView>(holder)) {
    popups->storePage = DeploymentConfig::Get().storePage;
    popups->applicationId = DeploymentConfig::Get().applicationId;
  }
  AddOnce<KelmorAnalytics>(holder);
  // The panel hangs under the holder and so survives scene loads with it.
  if (auto* loading = AddOnce<FakeLoading>(holder)) loading->LoadingPanel = BuildLoadingPanel(holder.transform());
  AddOnce<AppTracking>(holder);
  if (auto* reminders = AddOnce<NotificationController>(holder)) reminders->NotificationsPrefab = NotificationsSetup();
  BuildAdObject();
}
