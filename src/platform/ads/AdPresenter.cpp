#include "platform/ads/AdPresenter.h"

#include <cmath>

#include "platform/ads/AdClickArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Above every scene's canvases, so nothing is drawn over an ad and an ad gets the pointer first.
constexpr int kAdSortingOrder = 30000;
constexpr Color kCover{0, 0, 0, 0.85f};
constexpr Color kCloseFace{0.1f, 0.1f, 0.1f, 0.9f};
constexpr Color kBadge{1, 0.85f, 0.25f, 1};

RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  auto& rect = go.AddComponent<RectTransform>();
  rect.SetAnchors(anchor);
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

GameObject& Child(const std::string& name, GameObject& parent) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent.transform(), false);
  return go;
}

Text& Label(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
  GameObject& go = Child(name, parent);
  Place(go, anchor, {0.5f, 0.5f}, position, size);
  auto& label = go.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

Image& Picture(GameObject& parent, const AdCreative& c, Vector2 anchor, Vector2 position, float side) {
  GameObject& go = Child("AdPicture", parent);
  Place(go, anchor, {0.5f, 0.5f}, position, {side, side});
  auto& image = go.AddComponent<Image>();
  image.color = c.accent;
  image.sprite = Sprite::Create("ad_picture", {side, side}, c.picture);
  image.raycastTarget = false;
  return image;
}

// The ad's own image, as large as fits the card with its proportions kept.
void ImageFill(GameObject& card, const std::shared_ptr<const SpritePixels>& pixels, Vector2 size) {
  const float margin = std::min(size.x, size.y) * 0.06f;
  const float scale = std::min((size.x - 2 * margin) / static_cast<float>(pixels->width),
                               (size.y - 2 * margin) / static_cast<float>(pixels->height));
  const Vector2 shown{static_cast<float>(pixels->width) * scale, static_cast<float>(pixels->height) * scale};
  GameObject& go = Child("AdImage", card);
  Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, shown);
  auto& image = go.AddComponent<Image>();
  image.sprite = Sprite::Create("ad_image", shown);
  image.sprite->pixels = pixels;
  image.raycastTarget = false;
}

// A card that opens the ad when clicked: background, picture, title, text and the "Ad" mark.
GameObject& Card(const std::string& name, GameObject& parent, const AdCreative& c, Vector2 size,
                 std::function<void()> clicked) {
  GameObject& card = Child(name, parent);
  auto& face = card.AddComponent<Image>();
  face.color = c.background;
  face.sprite = Sprite::Create("ad_card", size, SpriteShape::RoundedRect);
  card.AddComponent<AdClickArea>().clicked = std::move(clicked);
  const bool wide = size.x > size.y * 2.5f;  // banner: one line beside the picture
  if (c.image) {
    ImageFill(card, c.image, size);
  } else if (wide) {
    Picture(card, c, {0, 0.5f}, {size.y * 0.55f, 0}, size.y * 0.7f);
    Label("AdTitle", card, {0.5f, 0.5f}, {size.y * 0.6f - 15, 0}, {size.x - size.y * 1.2f - 30, size.y}, c.title,
          static_cast<int>(size.y * 0.34f));
  } else {
    const float side = std::min(size.x, size.y) * 0.38f;
    Picture(card, c, {0.5f, 1}, {0, -side * 0.65f - size.y * 0.04f}, side);
    Label("AdTitle", card, {0.5f, 0.5f}, {0, -size.y * 0.08f}, {size.x * 0.9f, size.y * 0.18f}, c.title,
          static_cast<int>(size.y * 0.11f));
    Label("AdText", card, {0.5f, 0.5f}, {0, -size.y * 0.27f}, {size.x * 0.9f, size.y * 0.14f}, c.text,
          static_cast<int>(size.y * 0.065f));
  }
  // Inside the card's rounded corner; on a banner at its right end.
  const float inset = std::min(size.x, size.y) * 0.12f;
  if (wide)
    Label("AdMark", card, {1, 0.5f}, {-24, 0}, {40, 30}, "Ad", static_cast<int>(size.y * 0.3f)).color = kBadge;
  else
    Label("AdMark", card, {0, 1}, {inset + 14, -inset * 0.6f - 8}, {60, 30}, "Ad", 24).color = kBadge;
  return card;
}

void Remove(Ref<GameObject>& ref) {
  if (GameObject* go = ref.get()) {
    go->SetActive(false);
    Object::Destroy(*go);
  }
  ref = nullptr;
}
}  // namespace

AdPresenter::~AdPresenter() {
  if (overlay_) Uncover();
  Remove(canvas_);
}

void AdPresenter::Cover(GameObject& overlay) {
  TimeFreeze::Hold(&overlay);
  InputSystem::Current().SetCovered(true);
}

void AdPresenter::Uncover() {
  TimeFreeze::Release(overlay_.get());
  InputSystem::Current().SetCovered(false);
}

GameObject& AdPresenter::Canvas() {
  if (GameObject* c = canvas_.get()) return *c;
  GameObject& go = GameObject::Create("AdCanvas");
  auto& canvas = go.AddComponent<::Canvas>();
  canvas.sortingOrder = kAdSortingOrder;
  canvas.referenceResolution = {1600, 900};
  canvas.matchWidthOrHeight = 0.5f;
  Object::DontDestroyOnLoad(go);
  canvas_ = go;
  // First in the canvas, so a full-screen ad, drawn after it, dims whatever view is up.
  GameObject& views = Child("AdViews", go);
  views.AddComponent<RectTransform>().Stretch();
  views_ = views;
  return go;
}

void AdPresenter::ShowFullScreen(const AdCreative& creative, bool rewarded, FullScreenCalls calls) {
  if (overlay_) Uncover();
  Remove(overlay_);
  calls_ = std::move(calls);
  rewarded_ = rewarded;
  shownAt_ = Time::realtimeSinceStartup();
  GameObject& overlay = Child("AdOverlay", Canvas());
  overlay.AddComponent<RectTransform>().Stretch();
  overlay.AddComponent<Image>().color = kCover;  // takes every press the card and button do not
  // The top of the way back: it closes the ad once the close button shows, and before that
  // nothing under the ad takes it.
  overlay.AddComponent<BackAction>().onBack.AddListener([this] {
    if (GameObject* close = closeButton_.get(); close && close->activeSelf()) Close();
  });
  overlay_ = overlay;
  Cover(overlay);

  const Vector2 cardSize{1000, 640};
  GameObject& card = Card("AdCreative", overlay, creative, cardSize, [this] {
    if (calls_.clicked) calls_.clicked();
  });
  Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, cardSize);

  GameObject& close = Child("AdCloseButton", overlay);
  Place(close, {1, 1}, {1, 1}, {-24, -24}, {80, 80});
  auto& face = close.AddComponent<Image>();
  face.color = kCloseFace;
  face.sprite = Sprite::Create("ad_close", {80, 80}, SpriteShape::Circle);
  close.AddComponent<Button>().onClick.AddListener([this] { Close(); });
  Label("Text", close, {0.5f, 0.5f}, {0, 0}, {80, 80}, "X", 40);
  close.SetActive(false);
  closeButton_ = close;

  countdown_ = nullptr;
  if (rewarded) countdown_ = &Label("AdCountdown", overlay, {0, 1}, {200, -50}, {360, 60}, "", 32);
  Tick();
}

bool AdPresenter::fullScreenShown() const { return overlay_.get() != nullptr; }

void AdPresenter::Close() {
  if (!overlay_) return;
  const bool watched = !rewarded_ || Time::realtimeSinceStartup() - shownAt_ >= rewardSeconds;
  Uncover();
  Remove(overlay_);
  closeButton_ = nullptr;
  countdown_ = nullptr;
  auto calls = std::move(calls_);
  calls_ = {};
  if (calls.closed) calls.closed(watched);
}

void AdPresenter::Tick() {
  if (!overlay_) return;
  const double shown = Time::realtimeSinceStartup() - shownAt_;
  if (GameObject* close = closeButton_.get()) close->SetActive(shown >= closeDelaySeconds);
  if (Text* countdown = countdown_.get()) {
    const int left = static_cast<int>(std::ceil(rewardSeconds - shown));
    countdown->text = left > 0 ? "Reward in " + std::to_string(left) : "Reward earned";
  }
}

void AdPresenter::ShowView(AdFormat format, const AdCreative& creative, Vector2 size, std::function<void()> clicked) {
  Ref<GameObject>& slot = format == AdFormat::Banner ? banner_ : mrec_;
  Remove(slot);
  const bool banner = format == AdFormat::Banner;
  Canvas();
  GameObject& card = Card(banner ? "AdBanner" : "AdMrec", *views_, creative, size, std::move(clicked));
  if (banner)
    Place(card, {0.5f, 1}, {0.5f, 1}, {0, 0}, size);
  else
    Place(card, {0, 0.5f}, {0, 0.5f}, {0, 0}, size);
  slot = card;
}

void AdPresenter::HideView(AdFormat format) { Remove(format == AdFormat::Banner ? banner_ : mrec_); }

bool AdPresenter::viewShown(AdFormat format) const {
  return (format == AdFormat::Banner ? banner_ : mrec_).get() != nullptr;
}

void AdPresenter::ShowDebugger(const std::vector<std::string>& rows) {
  Remove(debugger_);
  GameObject& panel = Child("AdDebugger", Canvas());
  const Vector2 size{1400, 120 + 60 * static_cast<float>(rows.size() + 1)};
  Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  panel.AddComponent<Image>().color = {0.08f, 0.08f, 0.12f, 0.96f};
  Label("Title", panel, {0.5f, 1}, {0, -45}, {1000, 60}, "Mediation Debugger", 40);
  for (std::size_t i = 0; i < rows.size(); ++i)
    Label("Row" + std::to_string(i), panel, {0.5f, 1}, {0, -110 - 60 * static_cast<float>(i)}, {1340, 56}, rows[i], 24,
          TextAnchor::MiddleLeft);
  GameObject& close = Child("AdDebuggerClose", panel);
  Place(close, {1, 1}, {1, 1}, {-16, -16}, {70, 70});
  close.AddComponent<Image>().color = kCloseFace;
  close.AddComponent<Button>().onClick.AddListener([this] { Remove(debugger_); });
  Label("Text", close, {0.5f, 0.5f}, {0, 0}, {70, 70}, "X", 34);
  debugger_ = panel;
}

bool AdPresenter::debuggerShown() const { return debugger_.get() != nullptr; }
