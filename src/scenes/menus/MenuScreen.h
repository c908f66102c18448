#pragma once
// What every menu scene starts from: a camera and a canvas with a backdrop; and the full-screen
// loading cover (hidden) that the screen shows while the next scene loads.
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "scenes/widgets/HudWidgets.h"

struct MenuScreen {
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  GameObject* loadingPanel = nullptr;
};

// `backdrop` fills the screen behind the widgets; a transparent one lets the 3D view show.
MenuScreen MakeMenuScreen(const std::string& title, Color backdrop, Vector3 cameraPosition = {0, 1.2f, -4},
                          Vector3 lookAt = {0, 1, 0});
// Add it after the screen's widgets, so it draws over them and takes every press while shown.
// The screen's notice panel (NoticePanel.h) comes with it, over everything.
GameObject& AddLoadingPanel(MenuScreen& screen);
// The coin balance at the top right ("CoinBox"): a gold coin and the number beside it; returns
// the number's text ("Coins").
Text& MakeCoinBox(Transform& canvas);

namespace MenuColors {
inline constexpr Color backdrop{0.12f, 0.32f, 0.22f, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color loading{0.05f, 0.06f, 0.08f, 1};  // opaque: the screen being left is not read through it
inline constexpr Color lock{0.07f, 0.08f, 0.1f, 1};      // opaque: a locked card shows only its lock
}  // namespace MenuColors
