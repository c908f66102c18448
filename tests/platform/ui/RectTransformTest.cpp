/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a screen rectangle. The
 * parameterised test builds a canvas, a panel over its lower-left quarter and a widget inside the
 * panel, so a result depends on two levels of anchoring plus the canvas scale. The same widget is
 * then measured at three screen sizes, passed straight to ScreenRect, without changing the actual
 * screen. Comparisons are exact, and the case values are chosen to come out without rounding.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

// Googletest looks PrintTo up through the namespace of its argument, so it stands outside the
// unnamed one; a failed comparison then prints readable numbers.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

// Cases are filled by position, so reordering these fields would silently swap vectors of the same
// type in the table below.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect atReference;  // on a 1920 x 1080 screen
  Rect atHalf;       // on a 960 x 540 screen: everything halves
  Rect atWide;       // on a 3840 x 1080 screen, matching the height: canvas 3840 x 1080 units
};

class RectTransformTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformTest, ScreenRectangleFollowsAnchorsPivotAndScale) {
  const RectCase& c = GetParam();
  Engine engine;
  GameObject& root = GameObject::Create("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.referenceResolution = {1920, 1080};
  GameObject& panel = GameObject::Create("Panel");  // a 960 x 540 panel in the lower-left quarter
  panel.transform().SetParent(&root.transform());
  auto& prt = panel.AddComponent<RectTransform>();
  prt.anchorMin = {0, 0};
  prt.anchorMax = {0.5f, 0.5f};
  // A zero `sizeDelta` leaves the size wholly to the anchors, so the panel grows with the canvas
  // while a widget with point anchors keeps its own size.
  prt.sizeDelta = {0, 0};
  GameObject& w = GameObject::Create("Widget");
  w.transform().SetParent(&panel.transform());
  auto& rt = w.AddComponent<RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.anchoredPosition;
  rt.sizeDelta = c.sizeDelta;

  EXPECT_EQ(rt.ScreenRect({1920, 1080}), c.atReference);
  // Width and height both shrink by half, so the scale is 0.5 whichever of them the canvas
  // matches.
  EXPECT_EQ(rt.ScreenRect({960, 540}), c.atHalf);
  // Matching the height gives a scale of 1080 / 1080 = 1: fixed sizes stay as they are, but the
  // panel widens from 960 to 1920.
  canvas.matchWidthOrHeight = 1;
  Rect wide = rt.ScreenRect({3840, 1080});
  EXPECT_EQ(wide, c.atWide);
  EXPECT_EQ(ScreenRectOf(w, {3840, 1080}), wide);
}

// Rectangles are x, y, width, height from the lower-left corner. CentredFixedSize: the panel's
// centre (480, 270) plus (10, 20) is (490, 290), less half of 100 x 50 gives (440, 265); on the
// wide screen the centre moves to 960, so x is 920. TopRightCornerPivot: 960 - 10 - 200 = 750.
// StretchedWithMargins: the size is added to the anchored span, so 960 - 40 = 920 leaves 20 at
// either side. BottomStripe stretches in width alone and takes its height of 60 from `sizeDelta`.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTest,
                         ::testing::Values(RectCase{"CentredFixedSize",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {10, 20},
                                                    {100, 50},
                                                    {440, 265, 100, 50},
                                                    {220, 132.5f, 50, 25},
                                                    {920, 265, 100, 50}},
                                           RectCase{"TopRightCornerPivot",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {-10, -10},
                                                    {200, 100},
                                                    {750, 430, 200, 100},
                                                    {375, 215, 100, 50},
                                                    {1710, 430, 200, 100}},
                                           RectCase{"StretchedWithMargins",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-40, -20},
                                                    {20, 10, 920, 520},
                                                    {10, 5, 460, 260},
                                                    {20, 10, 1880, 520}},
                                           RectCase{"BottomStripe",
                                                    {0, 0},
                                                    {1, 0},
                                                    {0.5f, 0},
                                                    {0, 30},
                                                    {0, 60},
                                                    {0, 30, 960, 60},
                                                    {0, 15, 480, 30},
                                                    {0, 30, 1920, 60}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
