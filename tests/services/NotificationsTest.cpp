/*
 * Follows a reminder from the app losing focus to the backend that takes it. On focus lost the
 * handler draws a text from its list and schedules it through Reminders, and on focus gained it
 * cancels what is pending. Recording backends stand in for the system's notifications, so the
 * tests can read what was scheduled. The rest covers the fallbacks: an empty or unset list, no
 * backend, a backend that refuses, and a list file with wrong entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/reminders/RecordingReminders.h"
#include "platform/reminders/Reminders.h"
#include "services/AppNotifications.h"
#include "services/KelmorAppNotifications.h"
#include "services/NotificationController.h"

namespace {

struct NotificationsTest : ::testing::Test {
  Engine engine;
  RecordingReminders* reminders = nullptr;
  KelmorAppNotifications* handler = nullptr;

  // Reminders takes ownership of the backend and `reminders` is a borrowed pointer for reading it.
  // A test that installs other backends must not use that pointer afterwards.
  void SetUp() override {
    auto recording = std::make_unique<RecordingReminders>();
    reminders = recording.get();
    Reminders::SetBackend(std::move(recording));
    handler = &GameObject::Create("Notifications").AddComponent<KelmorAppNotifications>();
    handler->appName = "Quillfen";
  }
  // Replaces the handler's list. A test that does not call this leaves it unset, which is not the
  // same as an empty list: unset loads the game's own asset, empty schedules nothing.
  void Texts(std::vector<std::string> texts) {
    handler->messeges = std::make_shared<const AppNotifications>(AppNotifications{std::move(texts)});
  }
};

TEST_F(NotificationsTest, FocusLostSchedulesOneReminderFromTheListIn180Minutes) {
  Texts({"Come back!", "The bananas miss you."});
  engine.SetApplicationFocus(false);
  ASSERT_EQ(reminders->pending.size(), 1u);
  const Reminder& r = reminders->pending[0];
  EXPECT_EQ(r.title, "Quillfen");
  // The delay is in seconds: 180 minutes are 10800.
  EXPECT_DOUBLE_EQ(r.delaySeconds, 180 * 60);
  EXPECT_EQ(r.text, handler->messege);
  // The text is drawn, so the test cannot name it; it checks that index, messege and the scheduled
  // reminder agree.
  EXPECT_EQ(handler->messeges->Notifications.at(static_cast<std::size_t>(handler->index)), r.text);
}

TEST_F(NotificationsTest, FocusGainedCancelsEveryPendingOne) {
  Texts({"Come back!"});
  // Three losses with no gain between them, so the reminders pile up and a single cancel has to
  // clear them all.
  for (int i = 0; i < 3; ++i) engine.SetApplicationFocus(false);
  EXPECT_EQ(reminders->pending.size(), 3u) << "each loss schedules one";
  engine.RunFor(60);
  engine.SetApplicationFocus(true);
  EXPECT_TRUE(reminders->pending.empty());
  EXPECT_EQ(reminders->cancels, 1);
}

TEST_F(NotificationsTest, EveryTextIsDrawnAndTheSameMayComeTwice) {
  Texts({"a", "b", "c"});
  std::vector<int> seen(3);
  bool repeated = false;
  std::string last;
  // If the draws are even, 60 of them miss one of the three texts with a chance of about 1 in 10
  // billion, so the test does not fail by luck.
  for (int i = 0; i < 60; ++i) {
    engine.SetApplicationFocus(false);
    ++seen[static_cast<std::size_t>(handler->index)];
    repeated = repeated || handler->messege == last;
    last = handler->messege;
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
  EXPECT_TRUE(repeated);
}

TEST_F(NotificationsTest, AnEmptyListSchedulesNothing) {
  Texts({});
  engine.SetApplicationFocus(false);
  EXPECT_EQ(reminders->scheduled, 0);
}

TEST_F(NotificationsTest, WithoutAListTheGamesOwnAssetIsLoaded) {
  engine.SetApplicationFocus(false);
  ASSERT_NE(handler->messeges, nullptr);
  EXPECT_GE(handler->messeges->Notifications.size(), 4u);
  ASSERT_EQ(reminders->pending.size(), 1u);
  EXPECT_FALSE(reminders->pending[0].text.empty());
}

TEST_F(NotificationsTest, TheControllerMakesItsSetUpObjectAndCancelsWhatEarlierRunsLeft) {
  auto& controller = GameObject::Create("Controller").AddComponent<NotificationController>();
  // The prefab's builder does nothing, so the child is known by its name alone, to which
  // instantiating adds "(Clone)".
  controller.NotificationsPrefab = Prefab("Setup", [](GameObject&) {});
  engine.Step(1.0 / 60);
  ASSERT_EQ(controller.transform().childCount(), 1);
  EXPECT_EQ(controller.transform().GetChild(0).gameObject().name, "Setup(Clone)");
  EXPECT_EQ(reminders->cancels, 1);
}

TEST_F(NotificationsTest, WithNoBackendTheReminderIsDroppedWithAWarning) {
  // An empty chain, so there is nobody to hand the reminder to; the loss must show as one warning
  // and not pass in silence.
  Reminders::SetBackends({});
  Texts({"Come back!"});
  LogCapture log;
  engine.SetApplicationFocus(false);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].type, LogType::Warning);
  EXPECT_EQ(log.lines()[0].text, "reminder dropped: there is no service manager and no notification service");
}

TEST_F(NotificationsTest, ABackendThatCannotTakeTheReminderHandsItToTheNext) {
  // Turns down each reminder but counts the cancels, so the test can see that it is still asked to
  // cancel.
  struct Refusing final : ReminderBackend {
    bool Schedule(const Reminder&) override { return false; }
    void CancelAll() override { ++cancels; }
    int cancels = 0;
  };
  auto refusing = std::make_unique<Refusing>();
  auto recording = std::make_unique<RecordingReminders>();
  // Both pointers are taken before the moves, since the chain and then Reminders own the backends.
  Refusing* first = refusing.get();
  RecordingReminders* second = recording.get();
  std::vector<std::unique_ptr<ReminderBackend>> chain;
  chain.push_back(std::move(refusing));
  chain.push_back(std::move(recording));
  Reminders::SetBackends(std::move(chain));
  Reminders::Schedule("Quillfen", "Come back!", 10);
  EXPECT_EQ(second->pending.size(), 1u);
  Reminders::CancelAll();
  // A cancel goes to the refusing backend as well as to the one that took the reminder.
  EXPECT_EQ(first->cancels, 1);
  EXPECT_TRUE(second->pending.empty());
}

// Entries that are not text, or are empty, are dropped and the others keep their order: "a", 3,
// "", "b" leaves "a" and "b". A missing or wrongly typed list gives an empty one.
TEST(AppNotificationsTest, ABrokenListIsNamedAndLeavesOutWhatIsNotAText) {
  struct Case {
    const char* text;
    std::vector<std::string> kept;
    const char* error;  // a fragment, or "" for none
  } cases[] = {
      {R"({"Notifications": ["a", "b"]})", {"a", "b"}, ""},
      {R"({"Notifications": ["a", 3, "", "b"]})", {"a", "b"}, "test.json: field 'Notifications[1]'"},
      {R"({"Notifications": "a"})", {}, "test.json: field 'Notifications' is missing or not a list"},
      {R"({"messages": ["a"]})", {}, "test.json: field 'Notifications' is missing"},
      {"not json", {}, "test.json: field 'Notifications' is missing"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(AppNotifications::Parse(c.text, "test.json").Notifications, c.kept) << c.text;
    // An empty fragment starts with the terminating zero, so that row asks for a log with no lines
    // at all.
    if (*c.error)
      EXPECT_TRUE(log.Contains(c.error)) << c.text;
    else
      EXPECT_TRUE(log.lines().empty()) << c.text;
  }
}

}  // namespace
