/*
 * Checks two ways to show a reminder after a delay. One hands each reminder to systemd as a timer
 * of its own, and is judged by the argument lists it passes to a spawn function; the tests supply
 * a fake one, so no process starts. The other keeps reminders in the running process and shows
 * them through a callback when it is polled with the current time.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/reminders/InProcessReminders.h"
#include "platform/reminders/ServiceManagerReminders.h"

namespace {

using Argv = std::vector<std::string>;

TEST(ServiceManagerRemindersTest, TheTimerCarriesTheTextAsDataNeverAsTheCommand) {
  // The text mixes shell syntax, a systemd % specifier and an option. It travels in an environment
  // variable, and systemd expands a braced ${...} to exactly one argument, so spaces cannot split
  // it; the -- keeps it from being read as an option.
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
  // The newline becomes a space, the text is cut to 400 characters, and 0.2 seconds is raised to
  // 1.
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
  // Three timers and a single stop command, whose pattern covers them all.
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_EQ(spawned.back(), ServiceManagerReminders::CancelArgv());
  EXPECT_EQ(spawned.back(), (Argv{"systemctl", "--user", "stop", "--no-block", "quillfen-reminder-*.timer"}));

  std::set<std::string> units;
  const std::string pattern = ServiceManagerReminders::CancelPattern();
  for (std::size_t i = 0; i < 3; ++i) {
    // Argument 2 is the --unit option; without its prefix it is the bare unit name.
    const std::string unit = spawned[i][2].substr(std::string("--unit=").size());
    units.insert(unit);
    // The timer unit shares the name with .timer added, and the stop pattern must match that form.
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
  Engine engine;
  std::vector<std::string> shown;
  InProcessReminders backend([&](const Reminder& r) { shown.push_back(r.text); });
  // Moves the clock to 5 before scheduling, so the reminders fall due at 15 and 25. Poll takes a
  // point in time, not a time elapsed.
  engine.Step(5);
  backend.Schedule({"Quillfen", "first", 10});
  backend.Schedule({"Quillfen", "second", 20});
  backend.Poll(14.9);
  EXPECT_TRUE(shown.empty());
  backend.Poll(15);
  EXPECT_EQ(shown, std::vector<std::string>{"first"});
  backend.Poll(16);
  EXPECT_EQ(shown.size(), 1u) << "shown twice";
  // Drops the second reminder before its time, so polling at 100 shows nothing more.
  backend.CancelAll();
  backend.Poll(100);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(backend.pendingCount(), 0u);
}

}  // namespace
