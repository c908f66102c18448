// The main menu as it loads: the store overlay answers instead of waiting forever, an outside
// page that cannot be opened shows its address, and the development build's AppSettings follows
// slow frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/AppSettings.h"
#include "menus/DeploymentConfig.h"
#include "menus/LinkMessage.h"
#include "menus/MainMenuController.h"
#include "menus/StoreOverlay.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace {
// Loads the real main menu scene into an engine and presses its buttons by firing their click
// events, then reads the text the two overlays show. Buttons are looked up by object name, while
// the overlays are reached through the controller's own references, which serve whether an overlay
// is shown or hidden. The store test lets engine time pass for the answer; the page test puts its
// own opener in place so that it can decide whether a page opens.
constexpr double kFrame = 1.0 / 60.0;

class MainMenuSceneTest : public ::testing::Test {
 protected:
  // The load is asynchronous, so the two frames have to run before a test looks anything up in the
  // scene.
  void SetUp() override {
    RegisterGameScenes(engine.scenes());
    SceneManager::LoadSceneAsync("MainMenu");
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  static GameObject& Named(const char* name) {
    GameObject* go = GameObject::Find(name);
    if (!go) ADD_FAILURE() << name;
    return *go;
  }
  static MainMenuController& Menu() { return *Named("MainMenuController").GetComponent<MainMenuController>(); }
  // Only the exact name "StoreLoading" gives the store overlay; every other string gives the link
  // message's object.
  static GameObject& Overlay(const char* name) {
    return std::string(name) == "StoreLoading" ? *Menu().storeLoading : Menu().linkMessage->gameObject();
  }
  // The shown overlay's message, or "" when it is hidden.
  static std::string Message(const char* overlay) {
    GameObject& o = Overlay(overlay);
    // Being active in the hierarchy counts, so an overlay under a hidden parent also reads as "".
    // So does a shown overlay whose text is empty.
    return o.activeInHierarchy() ? o.transform().Find("MessageText")->gameObject().GetComponent<Text>()->text : "";
  }
  // Fires the click event directly with no hit test, so it works even on a button that an overlay
  // covers. That is why reachability needs its own raycast.
  static void Press(const char* name) { Named(name).GetComponent<Button>()->onClick.Invoke(); }
  static void PressClose(const char* overlay) {
    Overlay(overlay).transform().Find("CloseButton")->gameObject().GetComponent<Button>()->onClick.Invoke();
  }
  Engine engine;
};

TEST_F(MainMenuSceneTest, TheStoreButtonsSayTheStoreIsNotAvailableOnAnOpaqueOverlay) {
  EXPECT_FLOAT_EQ(Overlay("StoreLoading").GetComponent<Image>()->color.a, 1.f);
  for (const char* button : {"RemoveAdsButton", "RestoreButton"}) {
    Press(button);
    // No frame is stepped after the press, so the click itself has to put the message up.
    EXPECT_EQ(Message("StoreLoading"), StoreOverlay::kConnecting) << button;
    // The menu's buttons lie under it, out of reach.
    EventSystem& events = EventSystem::current();
    Graphic* hit = events.Raycast(ScreenRectOf(Named("PlayButton"), events.screenSize()).center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform().IsChildOf(Overlay("StoreLoading").transform())) << hit->gameObject().name;
    // The extra 0.1 seconds carries the run past the answer time despite whole-frame stepping.
    engine.RunFor(StoreOverlay::kAnswerSeconds + 0.1);
    EXPECT_EQ(Message("StoreLoading"), StoreOverlay::kUnavailable) << button;
    // Closing also hides the overlay again for the next button's turn.
    PressClose("StoreLoading");
    EXPECT_EQ(Message("StoreLoading"), "") << button;
  }
}

TEST_F(MainMenuSceneTest, APageThatCannotBeOpenedShowsItsAddress) {
  // Captured by reference, so flipping it in the loop turns the same opener from refusing to
  // succeeding.
  bool opens = false;
  std::vector<std::string> asked;
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    asked.push_back(argv.at(1));
    return opens;
  });
  const DeploymentConfig& config = DeploymentConfig::Get();
  const std::pair<const char*, std::string> pages[] = {{"RateButton", config.StoreUrl()},
                                                       {"PrivacyButton", config.privacyPolicy},
                                                       {"MoreGamesButton", config.DeveloperUrl()}};
  for (const auto& [button, url] : pages) {
    opens = false;
    Press(button);
    // A search and not an equality, because the message may hold other words around the address.
    EXPECT_NE(Message("LinkMessage").find(url), std::string::npos) << button << ": " << Message("LinkMessage");
    PressClose("LinkMessage");
    opens = true;
    Press(button);
    // The overlay was closed just before, so "" here shows that a page that opens does not bring
    // it back.
    EXPECT_EQ(Message("LinkMessage"), "") << button;
  }
  // Three buttons pressed twice each: a refused page is asked for once and not retried.
  EXPECT_EQ(asked.size(), 6u);
}

TEST_F(MainMenuSceneTest, AppSettingsFollowsSlowFrames) {
  AppSettings* settings = Named("MainMenuController").GetComponent<AppSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->variableResolution);
}

}  // namespace
