/*
 * Builds ads and the debugger panel out of UI objects under one lazily made canvas, and takes them
 * down again. Card assembles a creative in a layout chosen from its size, and the caller then
 * places it. ShowFullScreen holds game time and covers input until Close, a replacing ad or the
 * destructor gives both back, which has to happen while the overlay still exists. Tick compares
 * real time with the moment of showing to reveal the close button and run the reward countdown,
 * and Close reads the same clock to decide whether the ad was watched to its end.
 */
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
constexpr Color kCountdownFace{0, 0, 0, 0.55f};
constexpr Color kInk{0.08f, 0.08f, 0.1f, 1};  // dark text on the badge and the call to action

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

// Labels take no presses, so a click on the words reaches the card or button behind them.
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

// The size `pixels` are shown at inside `box`, their proportions kept.
Vector2 Fit(const SpritePixels& pixels, Vector2 box) {
  // The smaller ratio wins, so neither side overflows: 400 x 200 pixels in a 450 x 580 box scale
  // by 1.125 to 450 x 225.
  const float scale = std::min(box.x / static_cast<float>(pixels.width), box.y / static_cast<float>(pixels.height));
  return {static_cast<float>(pixels.width) * scale, static_cast<float>(pixels.height) * scale};
}

// The creative's picture centred in `box` (card units from the centre): its rendered image as
// large as fits, or else its shape in the accent colour.
void Picture(GameObject& card, const AdCreative& c, Vector2 centre, Vector2 box) {
  GameObject& go = Child("AdPicture", card);
  auto& image = go.AddComponent<Image>();
  image.raycastTarget = false;
  if (c.pictureImage) {
    const Vector2 shown = Fit(*c.pictureImage, box);
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, shown);
    image.sprite = Sprite::Create("ad_picture", shown);
    image.sprite->pixels = c.pictureImage;
  } else {
    // A shape is square and leaves some air: in the full-screen card's 450 x 580 box its side is
    // 360.
    const float side = std::min(box.x, box.y) * 0.8f;
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, {side, side});
    image.color = c.accent;
    image.sprite = Sprite::Create("ad_picture", {side, side}, c.picture);
  }
}

// The ad's own image, as large as fits the card with its proportions kept.
void ImageFill(GameObject& card, const std::shared_ptr<const SpritePixels>& pixels, Vector2 size) {
  // The margin is 6% of the shorter side on every edge: a 1000 x 640 card keeps 38.4 units clear,
  // leaving 923.2 x 563.2 for the image.
  const float margin = std::min(size.x, size.y) * 0.06f;
  const Vector2 shown = Fit(*pixels, size - Vector2{2 * margin, 2 * margin});
  GameObject& go = Child("AdImage", card);
  Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, shown);
  auto& image = go.AddComponent<Image>();
  image.sprite = Sprite::Create("ad_image", shown);
  image.sprite->pixels = pixels;
  image.raycastTarget = false;
}

// A tag on the card: a rounded face with a label, neither taking presses.
GameObject& Tag(const std::string& name, GameObject& card, Vector2 anchor, Vector2 centre, Vector2 size, Color face,
                const std::string& text, float fontSize, Color ink) {
  GameObject& go = Child(name, card);
  Place(go, anchor, {0.5f, 0.5f}, centre, size);
  auto& image = go.AddComponent<Image>();
  image.color = face;
  image.sprite = Sprite::Create(name, size, SpriteShape::RoundedRect);
  image.raycastTarget = false;
  Text& label = Label("Text", go, {0.5f, 0.5f}, {0, 0}, size, text, static_cast<int>(fontSize));
  label.color = ink;
  label.fontStyle = FontStyle::Bold;
  return go;
}

enum class CardKind { FullScreen, Banner, Mrec };

// The layout follows the size alone, not the ad format. For example, 728 x 90 is a Banner (728 >
// 225), 300 x 250 is an Mrec (not wide enough for a banner, under 400), and 1000 x 640 is
// FullScreen. A view 400 or more wide that is not banner-shaped gets the full-screen layout, whose
// offsets are fixed for the 1000 x 640 card.
CardKind KindOf(Vector2 size) {
  if (size.x > size.y * 2.5f) return CardKind::Banner;
  return size.x < 400 ? CardKind::Mrec : CardKind::FullScreen;
}

// The headline, the line of text and the call to action of a card, laid out for its kind.
void Words(GameObject& card, const AdCreative& c, CardKind kind, Vector2 size) {
  const auto cta = [&](Vector2 anchor, Vector2 centre, Vector2 box, float font) {
    if (!c.callToAction.empty()) Tag("AdCallToAction", card, anchor, centre, box, c.accent, c.callToAction, font, kInk);
  };
  switch (kind) {
    // The words fill the right half, x from 10 to 480 from the centre, beside the picture's -470
    // to -20. This is the one layout that draws the creative's line of text.
    case CardKind::FullScreen:
      Label("AdTitle", card, {0.5f, 0.5f}, {245, 150}, {470, 160}, c.title, 50).fontStyle = FontStyle::Bold;
      Label("AdText", card, {0.5f, 0.5f}, {245, 20}, {470, 90}, c.text, 28);
      cta({0.5f, 0.5f}, {245, -160}, {330, 92}, 36);
      break;
    // Heights are fixed for a card about 250 high: the picture ends at -43, the headline spans -45
    // to -79 and the button -83 to -117. Only the widths of the headline and picture follow the
    // card.
    case CardKind::Mrec:
      Label("AdTitle", card, {0.5f, 0.5f}, {0, -62}, {size.x - 16, 34}, c.title, 22).fontStyle = FontStyle::Bold;
      cta({0.5f, 0.5f}, {0, -100}, {170, 34}, 18);
      break;
    case CardKind::Banner: {
      const float h = size.y;
      // With no button the headline takes over its room. For 728 x 90 with a button, the button is
      // 174.7 wide and the headline runs from 94.5 to 535.3, ending 9 units short of the button.
      const float ctaWidth = c.callToAction.empty() ? 0 : size.x * 0.24f;
      const float left = h * 1.05f, right = size.x - ctaWidth - h * 0.2f;
      Label("AdTitle", card, {0, 0.5f}, {(left + right) / 2, 0}, {right - left, h}, c.title,
            static_cast<int>(h * 0.34f))
          .fontStyle = FontStyle::Bold;
      // Anchored to the right edge, so x is negative: the button's right side stops a tenth of the
      // height inside the card.
      cta({1, 0.5f}, {-ctaWidth / 2 - h * 0.1f, 0}, {ctaWidth, h * 0.62f}, h * 0.27f);
      break;
    }
  }
}

// A card that opens the ad when clicked (AdClickArea): background, picture, headline, text, the
// call to action and the "Ad" badge, or the ad's own image with the badge.
GameObject& Card(const std::string& name, GameObject& parent, const AdCreative& c, Vector2 size,
                 std::function<void()> clicked) {
  GameObject& card = Child(name, parent);
  auto& face = card.AddComponent<Image>();
  face.color = c.background;
  face.sprite = Sprite::Create("ad_card", size, SpriteShape::RoundedRect);
  // The click area sits on the card itself, and everything drawn on the card ignores presses, so a
  // click anywhere on it counts.
  card.AddComponent<AdClickArea>().clicked = std::move(clicked);
  const CardKind kind = KindOf(size);
  if (c.image) {
    ImageFill(card, c.image, size);
  } else {
    if (kind == CardKind::FullScreen) Picture(card, c, {-245, -10}, {450, 580});
    if (kind == CardKind::Mrec) Picture(card, c, {0, 32}, {size.x - 30, 150});
    // Spans 0.075 to 1.025 of the height from the left edge, just short of the headline, which
    // starts at 1.05.
    if (kind == CardKind::Banner) Picture(card, c, {-size.x / 2 + size.y * 0.55f, 0}, {size.y * 0.95f, size.y * 0.95f});
    Words(card, c, kind, size);
  }
  // Inside the card's rounded corner, clear of the picture's middle.
  const float badge = kind == CardKind::FullScreen ? 36 : kind == CardKind::Mrec ? 20 : size.y * 0.34f;
  // Added last, so it is drawn over the picture or the ad's own image. On the full-screen card it
  // is 75.6 x 36, starting 11.4 units from the left and 6 from the top.
  Tag("AdMark", card, {0, 1}, {badge * 1.2f + 6, -badge * 0.5f - 6}, {badge * 2.1f, badge}, kBadge, "Ad", badge * 0.68f,
      kInk);
  return card;
}

// Deactivates before destroying, so the object is out of play even if its destruction is deferred,
// and clears the ref so that the shown checks read false at once. An empty ref is fine.
void Remove(Ref<GameObject>& ref) {
  if (GameObject* go = ref.get()) {
    go->SetActive(false);
    Object::Destroy(*go);
  }
  ref = nullptr;
}
}  // namespace

AdPresenter::~AdPresenter() {
  // The time hold is keyed to the overlay, so it is released before the canvas takes the overlay,
  // views and debugger down. The closed call is not made here.
  if (overlay_) Uncover();
  Remove(canvas_);
}

void AdPresenter::Cover(GameObject& overlay) {
  TimeFreeze::Hold(&overlay);
  InputSystem::Current().SetCovered(true);
}

// Must run while overlay_ still refers to the object given to Cover, since that object identifies
// the hold; so it comes before Remove, which clears the ref.
void AdPresenter::Uncover() {
  TimeFreeze::Release(overlay_.get());
  InputSystem::Current().SetCovered(false);
}

GameObject& AdPresenter::Canvas() {
  // Made on first use and made again if the object has gone. views_ is set along with it, so code
  // that needs views_ calls this first.
  if (GameObject* c = canvas_.get()) return *c;
  GameObject& go = GameObject::Create("AdCanvas");
  // The qualifier is needed because inside this class the plain name means this method.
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
  // An ad still up is replaced: its hold is released first, and its calls are overwritten without
  // closed being called.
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
  // Hidden until Tick finds that the delay has passed; the back action tests this same active
  // flag.
  close.SetActive(false);
  closeButton_ = close;

  // Dropped for every ad, so one without a reward does not keep the previous ad's countdown.
  countdown_ = nullptr;
  // A rewarded ad's countdown, on the card beside what it pays.
  if (rewarded)
    countdown_ = Tag("AdCountdown", card, {1, 1}, {-140, -42}, {240, 54}, kCountdownFace, "", 26, {1, 1, 1, 1})
                     .GetComponentInChildren<Text>();
  // Run once now, so the countdown has its text before the first frame is drawn; with the default
  // five seconds it starts at "Reward in 5 s".
  Tick();
}

bool AdPresenter::fullScreenShown() const { return overlay_.get() != nullptr; }

// Does not check the close delay itself: the hidden button and the back action do that, so a call
// from code closes the ad at any time. With no ad up it does nothing, so closed is called at most
// once per ad.
void AdPresenter::Close() {
  if (!overlay_) return;
  // With rewardSeconds at 5, a rewarded ad closed after 3 s gives false and one closed at 5 s
  // gives true; an ad without a reward always gives true.
  const bool watched = !rewarded_ || Time::realtimeSinceStartup() - shownAt_ >= rewardSeconds;
  Uncover();
  Remove(overlay_);
  closeButton_ = nullptr;
  countdown_ = nullptr;
  // Taken out before the call, once all other state is cleared, because the closed handler may
  // show another ad at once, and that ad's calls must not be wiped.
  auto calls = std::move(calls_);
  calls_ = {};
  if (calls.closed) calls.closed(watched);
}

void AdPresenter::Tick() {
  if (!overlay_) return;
  const double shown = Time::realtimeSinceStartup() - shownAt_;
  if (GameObject* close = closeButton_.get()) close->SetActive(shown >= closeDelaySeconds);
  if (Text* countdown = countdown_.get()) {
    // Rounded up, so the text says "Reward earned" only from the moment Close would count the ad
    // as watched: after 3.2 of 5 s it reads 2, after 4.9 s it reads 1.
    const int left = static_cast<int>(std::ceil(rewardSeconds - shown));
    countdown->text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
  }
}

void AdPresenter::ShowView(AdFormat format, const AdCreative& creative, Vector2 size, std::function<void()> clicked) {
  // Any format other than Banner uses the MREC's place.
  Ref<GameObject>& slot = format == AdFormat::Banner ? banner_ : mrec_;
  Remove(slot);
  const bool banner = format == AdFormat::Banner;
  // Called for its effect: it makes sure views_ exists before it is dereferenced below.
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
  // One row's height more than the rows need, plus 120 for the title: two rows give 300. Rows are
  // 60 apart and 56 high, the first centred 110 below the top.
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
  panel.AddComponent<BackAction>().onBack.AddListener([this] { Remove(debugger_); });  // Esc closes it too
  // Unlike a full-screen ad, the panel neither holds game time nor covers input, so removing it
  // needs no Uncover.
  debugger_ = panel;
}

bool AdPresenter::debuggerShown() const { return debugger_.get() != nullptr; }
