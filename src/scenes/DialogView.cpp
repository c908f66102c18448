#include "scenes/DialogView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "match/GameController.h"
#include "platform/core/TimeFreeze.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/widgets/HudWidgets.h"

namespace {
constexpr float kPanelWidth = 1300;
constexpr Color kPanelColor{0.1f, 0.12f, 0.16f, 1};  // opaque: the screen under it is dimmed, not read
constexpr float kButtonWidth = 340;
constexpr float kButtonGap = 40;
constexpr float kCloseSize = 90;  // the corner button of an unlabelled choice

// A white cross on clear texels: what a button with no words of its own shows, so it reads as
// "close" and not as a button whose caption went missing.
SpritePtr CloseCross() {
  static const SpritePtr cross = [] {
    constexpr int kSide = 64;
    constexpr float kHalfWidth = 3.5f, kInset = 18;  // texels
    auto pixels = std::make_shared<SpritePixels>();
    pixels->width = pixels->height = kSide;
    pixels->rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const float u = static_cast<float>(x) + 0.5f, v = static_cast<float>(y) + 0.5f;
        const bool inside = u > kInset && u < kSide - kInset && v > kInset && v < kSide - kInset;
        const float off = std::min(std::abs(u - v), std::abs(u + v - kSide)) / std::sqrt(2.f);
        const float alpha = inside ? std::clamp(kHalfWidth + 0.5f - off, 0.f, 1.f) : 0.f;
        std::uint8_t* texel = &pixels->rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
        texel[0] = texel[1] = texel[2] = 255;
        texel[3] = static_cast<std::uint8_t>(alpha * 255);
      }
    SpritePtr sprite = Sprite::Create("dialog_close", {kCloseSize, kCloseSize});
    sprite->pixels = std::move(pixels);
    return sprite;
  }();
  return cross;
}
}  // namespace

bool DialogView::Dismiss() { return Dialogs::Dismiss(); }

void DialogView::Awake() {
  GameObject& canvasObject = GameObject::Create("DialogCanvas");
  canvasObject.transform().SetParent(&transform(), false);
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.referenceResolution = {1920, 1080};
  canvas.matchWidthOrHeight = 1;
  canvas_ = canvasObject;
}

// After Update and the calls by name, so a popup put up this frame is drawn this frame.
void DialogView::LateUpdate() {
  // Comparing serials also catches one popup directly replacing another, which a plain test for
  // "is one up" would miss.
  const std::uint64_t up = Dialogs::current() ? Dialogs::currentSerial() : 0;
  if (up != drawn_) Rebuild();
}

void DialogView::Rebuild() {
  if (content_) {
    if (holdsTime_) TimeFreeze::Release(content_.get());
    content_->SetActive(false);
    Object::Destroy(*content_);
  }
  content_ = nullptr;
  holdsTime_ = false;
  const NativeDialog* dialog = Dialogs::current();
  drawn_ = dialog ? Dialogs::currentSerial() : 0;
  if (!dialog || !canvas_) return;

  Image& cover = MakePanel("DialogCover", canvas_->transform(), UiPlace::Fill(), {0, 0, 0, 0.6f}, false);
  content_ = cover.gameObject();
  // Over a match the popup holds the game's time, as the pause does, until it closes.
  if (GameController::instance) {
    TimeFreeze::Hold(content_.get());
    holdsTime_ = true;
  }
  cover.gameObject().AddComponent<BackAction>().onBack.AddListener([] { Dismiss(); });
  Image& panel =
      MakePanel("DialogPanel", cover.transform(), UiPlace::At({0.5f, 0.5f}, {0, 0}, {kPanelWidth, 520}), kPanelColor);
  Transform& p = panel.transform();
  MakeLabel("DialogTitle", p, UiPlace::At({0.5f, 1}, {0, -40}, {kPanelWidth - 80, 100}), dialog->title, 64);
  MakeLabel("DialogMessage", p, UiPlace::At({0.5f, 0.5f}, {0, 40}, {kPanelWidth - 80, 120}), dialog->message, 38);
  // Labelled buttons stand in a row under the message; an unlabelled one is the panel's close
  // cross, in its top right corner.
  const auto& buttons = dialog->buttons;
  const int inRow = static_cast<int>(
      std::count_if(buttons.begin(), buttons.end(), [](const auto& b) { return !b.label.empty(); }));
  const float row = inRow * kButtonWidth + (inRow - 1) * kButtonGap;
  for (int i = 0, slot = 0; i < static_cast<int>(buttons.size()); ++i) {
    const std::string& label = buttons[static_cast<std::size_t>(i)].label;
    const std::string name = "DialogButton_" + std::to_string(i);
    if (label.empty()) {
      Button& close = MakeButton(name, p, UiPlace::At({1, 1}, {-kCloseSize / 2 - 24, -kCloseSize / 2 - 24},
                                                      {kCloseSize, kCloseSize}),
                                 label, [i] { Dialogs::Press(i); }, HudColors::secondaryButton);
      Image& cross = MakePanel("Cross", close.transform(), UiPlace::Fill(), HudColors::text, false);
      cross.sprite = CloseCross();
      cross.raycastTarget = false;
      continue;
    }
    const float x = -row / 2 + kButtonWidth / 2 + static_cast<float>(slot) * (kButtonWidth + kButtonGap);
    MakeButton(name, p, UiPlace::At({0.5f, 0}, {x, 50}, {kButtonWidth, 120}), label, [i] { Dialogs::Press(i); },
               slot == 0 ? HudColors::button : HudColors::secondaryButton);
    ++slot;
  }
}
