#include "scenes/DialogView.h"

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
  const int count = static_cast<int>(dialog->buttons.size());
  const float row = count * kButtonWidth + (count - 1) * kButtonGap;
  for (int i = 0; i < count; ++i) {
    const float x = -row / 2 + kButtonWidth / 2 + i * (kButtonWidth + kButtonGap);
    MakeButton(
        "DialogButton_" + std::to_string(i), p, UiPlace::At({0.5f, 0}, {x, 50}, {kButtonWidth, 120}),
        dialog->buttons[static_cast<std::size_t>(i)].label, [i] { Dialogs::Press(i); },
        i == 0 ? HudColors::button : HudColors::secondaryButton);
  }
}
