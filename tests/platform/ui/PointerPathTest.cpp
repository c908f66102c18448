/*
 * Drives presses, drags and releases through EventSystem at fixed screen pixels and checks which
 * widget reacts. UITestScene maps one canvas unit to one pixel, so a widget's centre and size give
 * its screen edges directly. The button tests settle who is on top and who blocks, the slider
 * tests how a pointer position becomes a value, and the scroll tests how dragging and clipping
 * change what can be pressed. Fixture members are built in declaration order, so the scene has to
 * come before the widgets made from it.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace {

// Back covers 100..300 on both axes and Front 150..350, so they share 150..300. Front is created
// second, which makes it the later sibling and puts it on top there.
struct PointerPathTest : ::testing::Test {
  UITestScene scene;
  int backClicks = 0, frontClicks = 0;
  GameObject& back = scene.Widget("Back", {200, 200}, {200, 200});
  GameObject& front = scene.Widget("Front", {250, 250}, {200, 200});
  Button& backButton = back.AddComponent<Button>();
  Button& frontButton = front.AddComponent<Button>();

  void SetUp() override {
    backButton.onClick.AddListener([this] { ++backClicks; });
    frontButton.onClick.AddListener([this] { ++frontClicks; });
  }
  // (225, 225) is the middle of the shared square, so whichever button does not react was passed
  // over or covered, not missed.
  void PressOverlap() { EventSystem::current().Click({225, 225}); }
};

TEST_F(PointerPathTest, PressReachesTheLaterSiblingWhereTheyOverlap) {
  PressOverlap();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  EventSystem::current().Click({120, 120});  // only the back one is there
  EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerPathTest, HiddenWidgetIsSkipped) {
  front.SetActive(false);
  PressOverlap();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 1);
}

// Switching `interactable` off leaves the image in the pointer's path: the press stops at Front
// and does not fall through to Back.
TEST_F(PointerPathTest, NonInteractableWidgetBlocksWithoutClicking) {
  frontButton.interactable = false;
  PressOverlap();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerPathTest, GraphicThatIsNoRaycastTargetLetsThePressThrough) {
  front.GetComponent<Image>()->raycastTarget = false;
  PressOverlap();
  EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerPathTest, LaterCanvasOrderIsOnTopOfEarlierSibling) {
  GameObject& overlay = GameObject::Create("Overlay");
  overlay.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  scene.canvas.sortingOrder = 1;  // the first canvas now draws over the overlay
  // The blocker is an image without a button, 220..230 on both axes, so it covers the pressed
  // point and can take a press without counting it. The overlay keeps its default order while the
  // first canvas moves from 1 to -1 around it.
  scene.Widget("Blocker", {225, 225}, {10, 10}, &overlay.transform());
  PressOverlap();
  EXPECT_EQ(frontClicks, 1);
  scene.canvas.sortingOrder = -1;
  PressOverlap();
  EXPECT_EQ(frontClicks, 1);  // the overlay's image swallowed it
}

TEST_F(PointerPathTest, ReleaseElsewhereIsNoClick) {
  auto& es = EventSystem::current();
  // The press lands on Front, but (700, 500) lies outside its 150..350 square, and a click needs
  // both ends on the widget.
  es.PointerDown({300, 300});
  es.PointerUp({700, 500});
  EXPECT_EQ(frontClicks, 0);
}

TEST(SliderTest, ClampsAndNotifiesOnlyOnChange) {
  UITestScene scene;
  auto& slider = scene.Widget("Slider", {400, 300}, {200, 20}).AddComponent<Slider>();
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // With the default range 0..1 and a start at 0, 2 is clamped to 1 and reported, 1 changes
  // nothing and stays silent, and -1 is clamped to 0 and reported.
  slider.SetValue(2);
  slider.SetValue(1);
  slider.SetValue(-1);
  EXPECT_EQ(seen, (std::vector<float>{1, 0}));
  EXPECT_EQ(slider.value(), 0);

  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.SetValue(3.6f);
  EXPECT_EQ(slider.value(), 4);
}

TEST(SliderTest, PressAndDragSetTheValueFromThePointer) {
  UITestScene scene;
  auto& slider = scene.Widget("Slider", {400, 300}, {200, 20}).AddComponent<Slider>();
  auto& es = EventSystem::current();
  // The slider spans x 300..500, so 350 gives (350 - 300) / 200 = 0.25.
  es.PointerDown({350, 300});  // a quarter of the way along
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  es.PointerDrag({900, 300});  // past the right end
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
  es.PointerUp({900, 300});
  slider.interactable = false;
  // x 300 is the left end and would give 0; the value staying at 1 shows that the press was
  // ignored.
  es.Click({300, 300});
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
}

struct ScrollRectTest : ::testing::Test {
  UITestScene scene;
  GameObject& view = scene.Widget("View", {400, 300}, {400, 100});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  RectTransform* content = nullptr;

  void SetUp() override {
    GameObject& c = scene.Widget("Content", {0, 0}, {1000, 100}, &view.transform());
    content = c.GetComponent<RectTransform>();
    // Widget anchors to the parent's corner with its own pivot; moving anchors and pivot to the
    // left middle makes `anchoredPosition.x` the offset between the left edges. Content 1000 wide
    // in a view of 400 leaves 600 to scroll.
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    content->anchoredPosition = {0, 0};  // left edges together
    scroll.content = content;
    scroll.vertical = false;
  }
};

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.f);
  scroll.SetHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -300.f);  // 600 hidden, half of it to the left
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
  scroll.SetHorizontalNormalizedPosition(1.f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -600.f);
  // Setting the position does not clamp, unlike dragging: -0.2 stands for x = 120, with the
  // content pulled right of the view's left edge.
  scroll.SetHorizontalNormalizedPosition(-0.2f);  // kept as given
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), -0.2f, 1e-5f);
}

TEST_F(ScrollRectTest, DragScrollsInsideTheBoundsAndCancelsAClick) {
  int clicks = 0;
  auto& item = scene.Widget("Item", {100, 50}, {100, 100}, &content->transform()).AddComponent<Button>();
  item.onClick.AddListener([&] { ++clicks; });
  auto& es = EventSystem::current();
  // The view starts at x 200, so the item covers 250..350 and the press begins on the button, not
  // on bare content.
  es.PointerDown({300, 300});
  es.PointerDrag({200, 300});
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -100.f);
  // This is 1100 left of the press, but the content stops at -600, the end of its range.
  es.PointerDrag({-800, 300});
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1.f);
  es.PointerUp({-800, 300});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportCannotBePressed) {
  int clicks = 0;
  // The item's centre is at 200 + 500 = 700, with its left edge at 650, wholly outside the view.
  // Scrolling by half of 600 brings the centre to 400.
  auto& item = scene.Widget("Item", {500, 50}, {100, 100}, &content->transform()).AddComponent<Button>();
  item.onClick.AddListener([&] { ++clicks; });
  auto& es = EventSystem::current();
  es.Click({700, 300});  // on screen, right of the viewport's edge at x 600
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(es.Raycast({700, 300}), item.GetComponent<Image>());
  scroll.SetHorizontalNormalizedPosition(0.5f);  // scrolled into view, at x 400
  es.Click({400, 300});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
