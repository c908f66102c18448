#pragma once
// Small builders of the match HUD's UI objects. Every object gets a RectTransform placed by a
// UiPlace: anchors as fractions of the parent rectangle, a pivot, an offset and a size in canvas
// units (y up). The HUD canvas is authored at 1920 x 1080 and scaled by height, so its width is
// 1920 units at 16:9 and 1440 at 4:3: widgets anchored to a corner or an edge keep their place,
// and centred panels stay within 1400 units of width.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Text.h"

class Button;
class GameObject;
class Image;
class Transform;

struct UiPlace {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};

  // A fixed-size rectangle pinned at one anchor point, its pivot at the same fraction of itself
  // (UiPlace::At({1, 1}, {-20, -20}, {200, 80}) sits 20 units in from the top-right corner).
  static UiPlace At(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, anchor, position, size}; }
  // Stretched over the part of the parent between the two anchors, inset by `inset` on every side.
  static UiPlace Fill(Vector2 min = {0, 0}, Vector2 max = {1, 1}, float inset = 0) {
    return {min, max, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
  }
};

namespace HudColors {
inline constexpr Color panel{0.08f, 0.1f, 0.14f, 0.88f};
inline constexpr Color card{0.14f, 0.2f, 0.16f, 0.92f};
inline constexpr Color button{0.98f, 0.76f, 0.16f, 1};
inline constexpr Color buttonText{0.15f, 0.1f, 0.02f, 1};
inline constexpr Color secondaryButton{0.12f, 0.36f, 0.66f, 1};  // deep enough for white text
inline constexpr Color text{1, 1, 1, 1};
inline constexpr Color runner{1.f, 0.85f, 0.3f, 1};
inline constexpr Color hunter{0.75f, 0.78f, 0.85f, 1};
inline constexpr Color popup{0.1f, 0.12f, 0.16f, 1};  // opaque: nothing behind a popup is read through it
inline constexpr Color dim{0, 0, 0, 0.6f};
}  // namespace HudColors

// An empty UI object (a group or a slot) under `parent`.
GameObject& MakeUiObject(const std::string& name, Transform& parent, const UiPlace& place);
// A filled rectangle; `rounded` draws it with rounded corners.
Image& MakePanel(const std::string& name, Transform& parent, const UiPlace& place, Color color, bool rounded = true);
// A popup: an opaque panel ("Frame") on a full-screen dimmed cover named `name`, which takes
// every press meant for what is behind. Show and hide the cover.
struct Popup {
  GameObject& cover;
  Transform& panel;
};
Popup MakePopup(const std::string& name, Transform& parent, const UiPlace& place);
// A label that never takes the pointer.
Text& MakeLabel(const std::string& name, Transform& parent, const UiPlace& place, const std::string& text, int fontSize,
                TextAnchor alignment = TextAnchor::MiddleCenter, Color color = HudColors::text);
// The largest size up to `maxSize` at which `text` fits on one line `width` units wide, measured
// in the drawn font.
int FitFontSize(const std::string& text, int maxSize, float width);
// "Loading" (or `caption`) with running dots after it, the two centred together in `parent`.
void MakeLoadingCaption(Transform& parent, const std::string& caption, int fontSize);
// A rounded button with a centred caption (its child "Text", sized to fit the face); an empty
// onClick leaves it unbound for the caller to bind.
Button& MakeButton(const std::string& name, Transform& parent, const UiPlace& place, const std::string& caption,
                   std::function<void()> onClick, Color color = HudColors::button);
// Esc, Start and B press `button` while `owner` is shown: the way back of the screen, panel or
// popup `owner` is (BackAction.h). A button that is not interactable then does nothing.
void BackVia(GameObject& owner, Button& button);
// While `owner` is shown, back presses do nothing (a cover that waits for a load).
void HoldBack(GameObject& owner);
