/*
 * Builds HUD objects in layers: MakeUiObject creates the placed rectangle, MakePanel and MakeLabel
 * put an image or a text on it, and MakePopup and MakeButton combine those. Text is measured
 * through GlyphBounds, which lets FitFontSize shrink a caption and MakeLoadingCaption centre two
 * labels as one. BackVia and HoldBack attach a BackAction to an object that already exists.
 */
#include "scenes/widgets/HudWidgets.h"

#include <algorithm>
#include <utility>

#include "match/dots.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGlyphs.h"

namespace {
// Where GlyphBounds gives no box, the width counts as 0.
float WidthOf(const Text& label) {
  const auto box = GlyphBounds(label, {0, 0, 0, 0});
  return box ? box->width : 0.f;
}
}  // namespace

// Measures once at maxSize and scales in proportion: a text 500 units wide at size 40, asked to
// fit 300, gets 24. The cast rounds down, towards the narrower side. Shrinking stops at 12, so a
// very long text can still be wider than `width`.
int FitFontSize(const std::string& text, int maxSize, float width) {
  Text probe;
  probe.text = text;
  probe.fontSize = maxSize;
  const auto box = GlyphBounds(probe, {0, 0, 0, 0});
  if (!box || box->width <= width) return maxSize;
  constexpr int kSmallest = 12;
  return std::max(kSmallest, static_cast<int>(static_cast<float>(maxSize) * width / box->width));
}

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

Popup MakePopup(const std::string& name, Transform& parent, const UiPlace& place) {
  Image& cover = MakePanel(name, parent, UiPlace::Fill(), HudColors::dim, false);
  Image& panel = MakePanel("Frame", cover.transform(), place, HudColors::popup);
  return {cover.gameObject(), panel.transform()};
}

Text& MakeLabel(const std::string& name, Transform& parent, const UiPlace& place, const std::string& text, int fontSize,
                TextAnchor alignment, Color color) {
  auto& label = MakeUiObject(name, parent, place).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

Button& MakeButton(const std::string& name, Transform& parent, const UiPlace& place, const std::string& caption,
                   std::function<void()> onClick, Color color) {
  Image& face = MakePanel(name, parent, place, color);
  auto& button = face.gameObject().AddComponent<Button>();
  if (onClick) button.onClick.AddListener(std::move(onClick));
  // A 200 x 80 button starts at size 33 (80 * 0.42, never under 18) and shrinks to fit 172 units,
  // which leaves a side margin. Both figures come from place.size, so a stretched place, whose
  // size is zero or negative, brings the caption down to the smallest font.
  const int fontSize = FitFontSize(caption, std::max(18, static_cast<int>(place.size.y * 0.42f)), place.size.x * 0.86f);
  MakeLabel("Text", face.transform(), UiPlace::Fill(), caption, fontSize, TextAnchor::MiddleCenter,
            ReadableOn(color, HudColors::text, HudColors::buttonText));
  return button;
}

void BackVia(GameObject& owner, Button& button) {
  // The listener keeps a Ref and tests it on each press, since the button may be gone by then.
  Ref<Button> way(button);
  owner.AddComponent<BackAction>().onBack.AddListener([way] {
    if (way && way->IsInteractable()) way->onClick.Invoke();
  });
}

void HoldBack(GameObject& owner) { owner.AddComponent<BackAction>(); }

void MakeLoadingCaption(Transform& parent, const std::string& caption, int fontSize) {
  const float size = static_cast<float>(fontSize), height = size * 1.6f, dotsRoom = size * 1.5f;
  // The caption ends and the dots start at one point, so the dots can only follow the word; that
  // point sits where the caption and three dots, measured in the drawn font, are centred.
  Text& label = MakeLabel("LoadingText", parent, UiPlace::At({0.5f, 0.5f}, {0, 0}, {0, height}), caption, fontSize,
                          TextAnchor::MiddleRight);
  Text& row = MakeLabel("Dots", parent, UiPlace::At({0.5f, 0.5f}, {0, 0}, {dotsRoom, height}), "...", fontSize,
                        TextAnchor::MiddleLeft);
  // With a caption 200 wide and dots 30 wide, join is 85: the caption runs from -115 to 85 and the
  // dots from 85 to 115, centred on 0. The rectangles are wider than their texts, but their
  // alignments keep both texts against the join.
  const float captionWidth = WidthOf(label), join = (captionWidth - WidthOf(row)) * 0.5f;
  const float captionRoom = captionWidth + size * 0.5f;
  auto& captionRect = *label.GetComponent<RectTransform>();
  captionRect.sizeDelta.x = captionRoom;
  captionRect.anchoredPosition.x = join - captionRoom * 0.5f;
  row.GetComponent<RectTransform>()->anchoredPosition.x = join + dotsRoom * 0.5f;
  // The three dots were needed only for measuring; the animation starts from an empty text.
  row.text.clear();
  auto& animation = row.gameObject().AddComponent<dots>();
  animation.timeR = 0.4f;
  animation.count = 3;
  animation.t = row;
}
