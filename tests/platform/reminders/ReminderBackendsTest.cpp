/*
 * Checks two reminder backends through callbacks and a manual clock. One turns a reminder into a
 * systemd-run command line and hands it to a spawn callback; the other keeps reminders pending and
 * calls a show callback once their delay has passed. Most in-process tests switch the backend's
 * own timer off, so a reminder shows when the test advances the clock and then calls FireDue. The
 * closing test joins the two: Reminders takes what the installed backend still has pending and
 * schedules it on the one passed in.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/reminders/InProcessReminders.h"
#include "platform/reminders/Reminders.h"
#include "platform/reminders/ServiceManagerReminders.h"

namespace {

using Argv = std::vector<std::string>;

TEST(ServiceManagerRemindersTest, TheTimerCarriesTheTextAsDataNeverAsTheCommand) {
  // The text mixes shell syntax, a systemd specifier and something shaped like an option, and must
  // come out unchanged inside one --setenv argument. The command holds just ${...} references,
  // which systemd fills in as single arguments when the timer fires. The -- stops notify-send from
  // reading a title or text that starts with a dash as an option.
  const Reminder reminder{"Quillfen", "Back? $HOME; rm -rf ~ %h `x` --help", 10800};
  const Argv argv = ServiceManagerReminders::ScheduleArgv(reminder, "quillfen-reminder-7-1");
  const Argv expected = {"systemd-run",
                         "--user",
                         "--unit=quillfen-reminder-7-1",
                         "--on-active=10800s",
                         "--timer-property=AccuracySec=1s",
                         "--description=Reminder notification",
                         "--setenv=QUILLFEN_REMINDER_TITLE=Quillfen",
                         "--setenv=QUILLFEN_REMINDER_TEXT=Back? $HOME; rm -rf ~ %h `x` --help",
                         "notify-send",
                         "--app-name=${QUILLFEN_REMINDER_TITLE}",
                         "--",
                         "${QUILLFEN_REMINDER_TITLE}",
                         "${QUILLFEN_REMINDER_TEXT}"};
  EXPECT_EQ(argv, expected);
}

TEST(ServiceManagerRemindersTest, ControlCharactersAndLengthAreTamed) {
  // Three limits at once: the newline becomes a space, 0.2 s is raised to 1 s, and 1001 characters
  // are cut to 400, which drops the tab at the end as well.
  const Reminder reminder{"Quill\nfen", std::string(1000, 'x') + "\t", 0.2};
  const Argv argv = ServiceManagerReminders::ScheduleArgv(reminder, "u");
  EXPECT_EQ(argv[3], "--on-active=1s") << "the timer needs a positive delay";
  EXPECT_EQ(argv[6], "--setenv=QUILLFEN_REMINDER_TITLE=Quill fen");
  EXPECT_EQ(argv[7], "--setenv=QUILLFEN_REMINDER_TEXT=" + std::string(400, 'x'));
}

TEST(ServiceManagerRemindersTest, CancellingStopsEveryTimerItScheduled) {
  std::vector<Argv> spawned;
  ServiceManagerReminders backend([&](const Argv& argv) {
    spawned.push_back(argv);
    return true;
  });
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(backend.Schedule({"Quillfen", "Come back!", 10800}));
  backend.CancelAll();
  // Three schedules and one cancel make four spawns; the cancel is a single command with a glob,
  // so the backend need not list its units.
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_EQ(spawned.back(), ServiceManagerReminders::CancelArgv());
  EXPECT_EQ(spawned.back(), (Argv{"systemctl", "--user", "stop", "--no-block", "quillfen-reminder-*.timer"}));

  // The glob and the generated names have to agree, or a cancel would miss a timer. The argument
  // at index 2 carries the name without a suffix, so .timer is added before matching; fnmatch
  // returns 0 for a match.
  std::set<std::string> units;
  const std::string pattern = ServiceManagerReminders::CancelPattern();
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string unit = spawned[i][2].substr(std::string("--unit=").size());
    units.insert(unit);
    EXPECT_EQ(fnmatch(pattern.c_str(), (unit + ".timer").c_str(), 0), 0) << unit << " escapes " << pattern;
  }
  EXPECT_EQ(units.size(), 3u) << "unit names repeat";
}

TEST(ServiceManagerRemindersTest, ASpawnThatFailsRefusesTheReminder) {
  ServiceManagerReminders backend([](const Argv&) { return false; });
  LogCapture log;
  EXPECT_FALSE(backend.Schedule({"Quillfen", "Come back!", 10800}));
  EXPECT_TRUE(log.Contains("could not start systemd-run"));
}

TEST(InProcessRemindersTest, AReminderShowsOnceItsDelayHasPassedUnlessCancelled) {
  auto clock = std::make_shared<ManualClock>();
  std::vector<std::string> shown;
  InProcessReminders backend([&](const Reminder& r) { shown.push_back(r.text); }, clock, /*ownTimer=*/false);
  // Starting at 5 shows that delays count from the moment of scheduling. The reminders fall due at
  // 15 and 25: nothing at 14.9, the first at 15, no repeat at 16, and the second is cancelled
  // before its time.
  clock->Advance(5);
  backend.Schedule({"Quillfen", "first", 10});
  backend.Schedule({"Quillfen", "second", 20});
  clock->Advance(9.9);
  backend.FireDue();
  EXPECT_TRUE(shown.empty());
  clock->Advance(0.1);
  backend.FireDue();
  EXPECT_EQ(shown, std::vector<std::string>{"first"});
  clock->Advance(1);
  backend.FireDue();
  EXPECT_EQ(shown.size(), 1u) << "shown twice";
  backend.CancelAll();
  clock->Advance(100);
  backend.FireDue();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(backend.pendingCount(), 0u);
}

// The engine's clock stands still while the player is away, which is when a reminder falls due;
// the timer's does not.
TEST(InProcessRemindersTest, AReminderFallsDueWhileTheEngineStandsStill) {
  Engine engine;
  auto clock = std::make_shared<ManualClock>();
  std::vector<std::string> shown;
  InProcessReminders backend([&](const Reminder& r) { shown.push_back(r.text); }, clock, /*ownTimer=*/false);
  backend.Schedule({"Quillfen", "come back", 60});
  engine.Step(120);  // the engine's own time, which the timer does not follow
  backend.FireDue();
  EXPECT_TRUE(shown.empty());
  clock->Advance(60);  // a minute on the wall, no frame
  backend.FireDue();
  EXPECT_EQ(shown, std::vector<std::string>{"come back"});
}

// Closing the game: a pending in-process reminder goes to the backend that outlives the game with
// what is left of its delay, or is reported as lost.
TEST(InProcessRemindersTest, ClosingHandsPendingRemindersOnOrSaysTheyAreLost) {
  Engine engine;
  auto clock = std::make_shared<ManualClock>();
  auto owned = std::make_unique<InProcessReminders>([](const Reminder&) {}, clock, /*ownTimer=*/false);
  owned->Schedule({"Quillfen", "come back", 3600});
  clock->Advance(600);
  Reminders::SetBackend(std::move(owned));
  std::vector<Argv> spawned;
  Reminders::Closing(std::make_unique<ServiceManagerReminders>([&](const Argv& argv) {
    spawned.push_back(argv);
    return true;
  }));
  ASSERT_EQ(spawned.size(), 1u);
  // An hour was asked for and 600 s have passed, so 3600 - 600 = 3000 s are handed on.
  EXPECT_NE(std::find(spawned[0].begin(), spawned[0].end(), "--on-active=3000s"), spawned[0].end())
      << ::testing::PrintToString(spawned[0]);

  auto again = std::make_unique<InProcessReminders>([](const Reminder&) {}, clock, /*ownTimer=*/false);
  again->Schedule({"Quillfen", "come back", 3600});
  Reminders::SetBackend(std::move(again));
  LogCapture log;
  // Ordinary logging is off here, and the report of the lost reminder must still reach the
  // capture.
  Debug::SetLogEnabled(false);
  Reminders::Closing(nullptr);
  EXPECT_TRUE(log.Contains("\"come back\" due in 60 min is lost")) << (log.lines().empty() ? "" : log.lines()[0].text);
}

// A thread of its own shows a reminder at its time with no frame run at all.
TEST(InProcessRemindersTest, ItsOwnTimerShowsAReminderWithoutTheEngine) {
  // These are declared before the backend so that they outlive it: its callback runs on another
  // thread and locks the mutex.
  std::mutex mutex;
  std::condition_variable shownCv;
  bool shown = false;
  InProcessReminders backend([&](const Reminder&) {
    std::lock_guard lock(mutex);
    shown = true;
    shownCv.notify_all();
  });
  backend.Schedule({"Quillfen", "now", 0});
  std::unique_lock lock(mutex);
  // The predicate covers a reminder shown before the wait began; ten seconds is the upper limit,
  // not the usual wait.
  EXPECT_TRUE(shownCv.wait_for(lock, std::chrono::seconds(10), [&] { return shown; }));
}

}  // namespace
