/*
 * Builds the pieces of a menu out of game objects and widgets. MakeMenuScreen fills a MenuScreen
 * with its camera and canvas; AddLoadingPanel needs that canvas to be set and stores its panel in
 * the same struct. MakeCoinBox needs just a canvas transform.
 */
#include "scenes/menus/MenuScreen.h"

#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/hud/NoticePanel.h"

MenuScreen MakeMenuScreen(const std::string& title, Color backdrop, Vector3 cameraPosition, Vector3 lookAt) {
  MenuScreen screen;
  GameObject& cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition(cameraPosition);
  // The view direction runs from the camera to the target, so the two points must differ. The
  // defaults give (0, -0.2, 4): ahead and slightly down.
  cam.transform().SetRotation(Quat::LookRotation(lookAt - cameraPosition));
  screen.camera = &cam.AddComponent<Camera>();

  GameObject& canvasObject = GameObject::Create(title + "Canvas");
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.referenceResolution = {1920, 1080};
  canvas.matchWidthOrHeight = 1;
  screen.canvas = &canvasObject;
  // With an alpha of 0, as in MenuColors::clear, no panel is made at all.
  if (backdrop.a > 0) MakePanel("Backdrop", canvasObject.transform(), UiPlace::Fill(), backdrop, false);

  return screen;
}

GameObject& AddLoadingPanel(MenuScreen& screen) {
  GameObject& loading =
      MakePanel("LoadingPanel", screen.canvas->transform(), UiPlace::Fill(), MenuColors::loading, false).gameObject();
  MakeLoadingCaption(loading.transform(), "Loading", 64);
  HoldBack(loading);
  loading.SetActive(false);
  screen.loadingPanel = &loading;
  AddNoticePanel(screen.canvas->transform());
  return loading;
}

Text& MakeCoinBox(Transform& canvas) {
  Image& box = MakePanel("CoinBox", canvas, UiPlace::At({1, 1}, {-30, -30}, {300, 90}), HudColors::panel);
  Image& coin =
      MakePanel("CoinIcon", box.transform(), UiPlace::At({0, 0.5f}, {18, 0}, {60, 60}), Color::white(), false);
  coin.raycastTarget = false;
  coin.sprite = Sprite::Create("coin", {60, 60}, SpriteShape::Circle);
  // Each disc is painted over the one before, its corners given as fractions of the sprite: on 60
  // units the lighter disc is inset by 7.2, which leaves a darker rim.
  coin.sprite->layers = {{SpriteShape::Circle, {0, 0}, {1, 1}, {0.85f, 0.6f, 0.1f, 1}, 0},
                         {SpriteShape::Circle, {0.12f, 0.12f}, {0.88f, 0.88f}, {1, 0.82f, 0.2f, 1}, 0},
                         {SpriteShape::Circle, {0.28f, 0.28f}, {0.72f, 0.72f}, {0.85f, 0.6f, 0.1f, 1}, 0.12f}};
  // The label starts at 0.3 * 300 = 90 units, clear of the icon, which ends at 18 + 60 = 78.
  return MakeLabel("Coins", box.transform(), UiPlace::Fill({0.3f, 0}, {1, 1}), "0", 48);
}
