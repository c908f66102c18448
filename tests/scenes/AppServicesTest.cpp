// The popup view over the menus, and the start-up scene's long-lived services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AddIds.h"
#include "ads/Adds.h"
#include "ads/AddsCalling.h"
#include "ads/AdsProvider.h"
#include "ads/AppLovinAdsManager.h"
#include "menus/DeploymentConfig.h"
#include "menus/MusicController.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AppServices.h"
#include "scenes/DialogView.h"
#include "scenes/SceneList.h"
#include "scenes/widgets/HudWidgets.h"
#include "services/AppTracking.h"
#include "services/FakeLoading.h"
#include "services/KelmorAnalytics.h"
#include "services/KelmorAppNotifications.h"
#include "services/NotificationController.h"
#include "services/PopupView.h"

namespace {

// Checks the popup view above a screen, and then the services that stay alive once the start-up
// scene has made them. The dialog tests queue a popup with Dialogs::Show, step a frame so that it
// is drawn, and press through the EventSystem, so whatever lies on top gets the press; answers to
// rate popups collect in one list. The start-up tests load scenes again and again and compare
// instance pointers and object counts. The last test builds the services directly, with no scene,
// and compares the app's identifiers.
struct DialogViewTest : ::testing::Test {
  Engine engine;
  std::vector<MessageState> heard;
  int underneathClicks = 0;

  void SetUp() override {
    Dialogs::Subscribe(DialogKind::Rate, [this](MessageState s) { heard.push_back(s); });
    // A screen with a button right where the popup's buttons come.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    // Fills the canvas, so a press anywhere on the screen would count here if the popup let it
    // through.
    MakeButton("Under", canvas.transform(), UiPlace::Fill(), "under", [this] { ++underneathClicks; });
    GameObject::Create("Services").AddComponent<DialogView>();
    engine.Step(1.0 / 60);
  }
  // Presses the centre of the object's rectangle on the screen instead of invoking its onClick, so
  // a covered button does not hear it. The frame afterwards lets the view react before the caller
  // looks. A missing name ends this helper only, not the test that called it.
  void Click(const std::string& name) {
    GameObject* target = GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name;
    EventSystem::current().Click(ScreenRectOf(*target, EventSystem::current().screenSize()).center());
    engine.Step(1.0 / 60);
  }
  static std::string Label(const std::string& button) {
    return GameObject::Find(button)->GetComponentInChildren<Text>()->text;
  }
};

TEST_F(DialogViewTest, ThePromptIsDrawnWithItsButtonsInOrderAndTheUnlabelledOneWorks) {
  Dialogs::Show(NativeDialog::RatePopup("Like this game?", "Please rate it."));
  engine.Step(1.0 / 60);
  EXPECT_EQ(GameObject::Find("DialogTitle")->GetComponent<Text>()->text, "Like this game?");
  EXPECT_EQ(GameObject::Find("DialogMessage")->GetComponent<Text>()->text, "Please rate it.");
  EXPECT_EQ(Label("DialogButton_0"), "Rate Now");
  EXPECT_EQ(Label("DialogButton_1"), "Later");
  // The third button exists but has an empty label, so it can be told only by its place in the
  // order.
  EXPECT_EQ(Label("DialogButton_2"), "");
  Click("DialogButton_2");
  // Comparing the whole list also proves that one press gives one answer, not two.
  EXPECT_EQ(heard, std::vector<MessageState>{MessageState::DECLINED});
  EXPECT_EQ(GameObject::Find("DialogPanel"), nullptr) << "the popup stays drawn after its answer";
}

TEST_F(DialogViewTest, WhileUpItTakesEveryPressAndAfterItTheScreenHasThemAgain) {
  Click("Under");
  EXPECT_EQ(underneathClicks, 1);
  Dialogs::Show(NativeDialog::RatePopup("t", "m"));
  engine.Step(1.0 / 60);
  Click("Under");  // the screen's centre, beside the popup's buttons but under its cover
  EXPECT_EQ(underneathClicks, 1);
  EXPECT_TRUE(heard.empty());
  Click("DialogButton_1");
  // The popup was answered by the line before, and Click has already stepped a frame, so the cover
  // is gone and the count goes from 1 to 2.
  Click("Under");
  EXPECT_EQ(underneathClicks, 2);
}

TEST_F(DialogViewTest, TheWayBackAnswersWithTheDismissButton) {
  Dialogs::Show(NativeDialog::RatePopup("t", "m"));
  // Shown while the first popup is still unanswered, so it has to wait its turn; only the first
  // one is on screen after the next step.
  Dialogs::Show(NativeDialog::MessagePopup("second", "m"));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(EventSystem::current().Back()) << "Esc reaches the popup, not the screen under it";
  engine.Step(1.0 / 60);
  // Going back is heard as REMIND, not as the DECLINED that the unlabelled button gives. The list
  // is for rate popups, so the message popup's own answer would not appear in it.
  EXPECT_EQ(heard, std::vector<MessageState>{MessageState::REMIND});
  EXPECT_EQ(Label("DialogButton_0"), "Retry") << "the next popup is drawn";
  // Dismiss tells whether there was a popup to answer: true here for the second one, false below
  // once the queue is empty.
  EXPECT_TRUE(DialogView::Dismiss());
  engine.Step(1.0 / 60);
  EXPECT_EQ(Dialogs::current(), nullptr);
  EXPECT_FALSE(DialogView::Dismiss());
}

struct StartupServicesTest : ::testing::Test {
  Engine engine;
  void SetUp() override {
    RegisterGameScenes(engine.scenes());
    // Fixes the network state before any scene loads, so the result does not hang on the
    // connection of the machine that runs the tests.
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void LoadStartup() {
    SceneManager::LoadSceneAsync(0);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
  }
};

TEST_F(StartupServicesTest, EveryServiceIsMadeOnceAndOutlivesTheStartUpScene) {
  LoadStartup();
  ASSERT_NE(PopupView::Instance(), nullptr);
  ASSERT_NE(KelmorAnalytics::Instance(), nullptr);
  ASSERT_NE(FakeLoading::Instance(), nullptr);
  ASSERT_NE(AppTracking::Instance(), nullptr);
  ASSERT_NE(MusicController::instance.get(), nullptr);
  // The asserts above come first because this line already goes through one of the instances.
  EXPECT_FALSE(PopupView::Instance()->applicationId.empty());
  EXPECT_EQ(FindObjectsOfType<KelmorAppNotifications>().size(), 1u);
  EXPECT_EQ(FindObjectOfType<KelmorAppNotifications>()->appName, AddIds::AppName);
  // Kept from the first load. A count of one would also hold if the second load had replaced the
  // object, and only the pointer tells the two apart.
  PopupView* popups = PopupView::Instance();

  SceneManager::LoadSceneAsync("MainMenu");
  engine.Step(1.0 / 60);
  LoadStartup();
  EXPECT_EQ(PopupView::Instance(), popups);
  EXPECT_EQ(FindObjectsOfType<PopupView>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<KelmorAnalytics>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<FakeLoading>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<AppTracking>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<NotificationController>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<DialogView>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<MusicController>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<KelmorAppNotifications>().size(), 1u);
}

// One ad object serves every scene: the facade, the policy, the adapter and the document on one
// object, made once however often the start-up scene loads.
TEST_F(StartupServicesTest, TheAdObjectIsMadeOnceWithItsFourPartsAndOutlivesEveryScene) {
  LoadStartup();
  Adds* policy = Adds::Instance();
  ASSERT_NE(policy, nullptr);
  GameObject& ads = policy->gameObject();
  // The static instance must be the very component that sits on the policy's object, which proves
  // both that the part is there and that no other copy took its place.
  EXPECT_EQ(AddsCalling::Instance(), ads.GetComponent<AddsCalling>());
  EXPECT_EQ(AppLovinAdsManager::Instance(), ads.GetComponent<AppLovinAdsManager>());
  EXPECT_NE(ads.GetComponent<AdsProvider>(), nullptr);
  EXPECT_FALSE(AddsCalling::Instance()->storePage.empty());
  // Comes back to the start-up scene twice, each time from another scene, so its building code
  // runs twice more while the ad object is already alive.
  for (const char* scene : {"MainMenu", "Startup", "EnvSelection", "Startup"}) {
    SceneManager::LoadSceneAsync(scene);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Adds::Instance(), policy) << scene;
    EXPECT_EQ(FindObjectsOfType<Adds>().size(), 1u) << scene;
    EXPECT_EQ(FindObjectsOfType<AddsCalling>().size(), 1u) << scene;
    EXPECT_EQ(FindObjectsOfType<AppLovinAdsManager>().size(), 1u) << scene;
  }
  Debug::SetLogEnabled(true);
}

}  // namespace

namespace {
TEST(AppIdentityTest, TheServicesNameTheAppByItsOneIdentity) {
  Engine engine;
  // Has to exist before the services are built, or their messages would be logged with nothing
  // listening.
  LogCapture log;
  BuildAppServices();
  EXPECT_EQ(Application::identifier(), DeploymentConfig::Get().applicationId);
  EXPECT_EQ(AddIds::Package, Application::identifier()) << "the ad configuration names another app";
  // Looks for a part of the log message's wording, so the two have to be changed together.
  EXPECT_FALSE(log.Contains("is not the app's identifier"));
  Debug::SetLogEnabled(true);
}
}  // namespace
