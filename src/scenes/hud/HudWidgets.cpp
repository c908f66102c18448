/*
 * Builds canvas widgets in layers: each is a GameObject with a RectTransform filled from a
 * UiPlace, a panel adds an Image to it, a label adds a Text, and a button is a panel with a Button
 * and a child label. The two back helpers instead attach a BackAction to an existing owner.
 */
#include "scenes/hud/HudWidgets.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

GameObject& MakeUiObject(const std::string& name, Transform& parent, const UiPlace& place) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  auto& rect = go.AddComponent<RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return go;
}

Image& MakePanel(const std::string& name, Transform& parent, const UiPlace& place, Color color, bool rounded) {
  auto& image = MakeUiObject(name, parent, place).AddComponent<Image>();
  image.color = color;
  if (rounded) image.sprite = Sprite::Create("panel", place.size, SpriteShape::RoundedRect);
  return image;
}

Text& MakeLabel(const std::string& name, Transform& parent, const UiPlace& place, const std::string& text,
                int fontSize, TextAnchor alignment, Color color) {
  auto& label = MakeUiObject(name, parent, place).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  // A button's caption covers its face, so as a raycast target it would take the press meant for
  // the button.
  label.raycastTarget = false;
  return label;
}

Button& MakeButton(const std::string& name, Transform& parent, const UiPlace& place, const std::string& caption,
                   std::function<void()> onClick, Color color) {
  Image& face = MakePanel(name, parent, place, color);
  auto& button = face.gameObject().AddComponent<Button>();
  if (onClick) button.onClick.AddListener(std::move(onClick));
  // The caption scales with the button's height: 110 gives 46, while 40 would give 16 and is
  // raised to 18.
  const int fontSize = std::max(18, static_cast<int>(place.size.y * 0.42f));
  MakeLabel("Text", face.transform(), UiPlace::Fill(), caption, fontSize, TextAnchor::MiddleCenter,
            color == HudColors::button ? HudColors::buttonText : HudColors::text);
  return button;
}

void BackVia(GameObject& owner, Button& button) {
  // The listener may outlive the button, so it holds a Ref and tests it on each call. Going
  // through onClick makes back do just what a press does, and nothing while the button is not
  // interactable.
  Ref<Button> way(button);
  owner.AddComponent<BackAction>().onBack.AddListener([way] {
    if (way && way->IsInteractable()) way->onClick.Invoke();
  });
}

// No listener is added, so this action does nothing itself when it is the one on top.
void HoldBack(GameObject& owner) { owner.AddComponent<BackAction>(); }
