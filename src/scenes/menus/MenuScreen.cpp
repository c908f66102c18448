/*
 * Makes the camera and canvas a menu scene starts from, and later its loading cover. MenuScreen
 * holds plain pointers to scene objects, and loadingPanel stays null until AddLoadingPanel is
 * called.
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
  // The two points must differ, or there is no direction to look along.
  cam.transform().SetRotation(Quat::LookRotation(lookAt - cameraPosition));
  screen.camera = &cam.AddComponent<Camera>();

  GameObject& canvasObject = GameObject::Create(title + "Canvas");
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.referenceResolution = {1920, 1080};
  // Matches height alone: the canvas is always 1080 units high, and on a 4:3 screen 1440 wide.
  canvas.matchWidthOrHeight = 1;
  screen.canvas = &canvasObject;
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
