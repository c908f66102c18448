#pragma once
// A screen-space canvas at one pixel per canvas unit on an 800 x 600 screen, and a helper that
// places widgets on it by centre and size.
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct UITestScene {
  Engine engine;
  GameObject& canvasObject = GameObject::Create("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();

  UITestScene() {
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    Screen::SetResolution(800, 600, false);
  }

  // An object with an image, centred at `center` (pixels from the screen's lower-left corner).
  GameObject& Widget(const char* name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(parent ? parent : &canvasObject.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0});
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    go.AddComponent<Image>();
    return go;
  }
};
