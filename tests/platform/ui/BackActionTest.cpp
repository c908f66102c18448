// The way back: the top-most shown screen, panel or popup that registered one takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/ui/BackAction.h"

namespace {
// Listeners append their owner's name to `ran`, so it holds which objects took a press and in what
// order.
struct BackActionTest : ::testing::Test {
  UITestScene scene;
  std::vector<std::string> ran;

  GameObject& WithWayBack(const char* name, Transform* parent = nullptr) {
    GameObject& go = scene.Widget(name, {400, 300}, {200, 100}, parent);
    // The lambda keeps the bare pointer `name`, so callers must pass text that outlives the scene,
    // as the string literals here do.
    go.AddComponent<BackAction>().onBack.AddListener([this, name] { ran.emplace_back(name); });
    return go;
  }
};

TEST_F(BackActionTest, TheTopMostShownOneRunsAndAHiddenOneNever) {
  GameObject& screen = WithWayBack("screen");
  GameObject& panel = WithWayBack("panel", &screen.transform());
  GameObject& popup = WithWayBack("popup");
  auto& es = EventSystem::current();
  EXPECT_TRUE(es.Back());
  popup.SetActive(false);
  EXPECT_TRUE(es.Back());
  panel.SetActive(false);
  EXPECT_TRUE(es.Back());
  panel.SetActive(true);
  // A shown object whose component is disabled has no way back either, so the press falls to the
  // parent and "screen" is recorded a second time.
  panel.GetComponent<BackAction>()->SetEnabled(false);
  EXPECT_TRUE(es.Back());
  screen.SetActive(false);
  EXPECT_FALSE(es.Back()) << "nothing shown has a way back";
  EXPECT_EQ(ran, (std::vector<std::string>{"popup", "panel", "screen", "screen"}));
}

TEST_F(BackActionTest, ALaterCanvasGoesFirstAndACoverWithoutListenersSwallowsThePress) {
  WithWayBack("screen");
  GameObject& overlayCanvas = GameObject::Create("Overlay");
  overlayCanvas.AddComponent<Canvas>().sortingOrder = 5;
  GameObject& loading = scene.Widget("loading", {400, 300}, {800, 600}, &overlayCanvas.transform());
  // Nothing is added to `onBack`: Back still returns true, yet the screen below hears nothing
  // until the overlay is hidden.
  loading.AddComponent<BackAction>();
  EXPECT_TRUE(EventSystem::current().Back());
  EXPECT_TRUE(ran.empty());
  overlayCanvas.SetActive(false);
  EXPECT_TRUE(EventSystem::current().Back());
  EXPECT_EQ(ran, (std::vector<std::string>{"screen"}));
}
}  // namespace
