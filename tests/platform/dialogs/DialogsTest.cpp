/*
 * Checks the dialog queue: one dialog is up at a time, and the others wait in order until a button
 * press or a dismissal closes it. The answer reaches the subscribers of that dialog's kind as a
 * MessageState. Rating prompts also open a link when accepted, and post it as a notice when it
 * can't be opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Notices.h"

namespace {

// Both kinds feed the same list, so it shows the order of answers across them.
struct DialogsTest : ::testing::Test {
  Engine engine;
  std::vector<MessageState> heard;
  void SetUp() override {
    for (DialogKind kind : {DialogKind::Rate, DialogKind::Message})
      Dialogs::Subscribe(kind, [this](MessageState s) { heard.push_back(s); });
  }
};

TEST_F(DialogsTest, OneIsUpAtATimeAndTheNextFollowsInOrder) {
  EXPECT_EQ(Dialogs::current(), nullptr);
  Dialogs::Show(NativeDialog::MessagePopup("First", "m"));
  const auto serial = Dialogs::currentSerial();
  Dialogs::Show(NativeDialog::RatePopup("Second", "m"));
  EXPECT_EQ(Dialogs::current()->title, "First");
  // Queueing a second dialog leaves the serial as it was. It changes when the next one comes up,
  // which tells two dialogs apart even if their texts match.
  EXPECT_EQ(Dialogs::currentSerial(), serial);
  Dialogs::Press(0);
  ASSERT_NE(Dialogs::current(), nullptr);
  EXPECT_EQ(Dialogs::current()->title, "Second");
  EXPECT_NE(Dialogs::currentSerial(), serial);
  // Dismissing a rating prompt counts as a request to be reminded, hence REMIND as the second
  // answer.
  EXPECT_TRUE(Dialogs::Dismiss());
  EXPECT_EQ(Dialogs::current(), nullptr);
  EXPECT_FALSE(Dialogs::Dismiss());
  EXPECT_EQ(heard, (std::vector<MessageState>{MessageState::OK, MessageState::REMIND}));
}

TEST_F(DialogsTest, OnlyRatedOpensTheLink) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  // Button 1 reminds, 2 declines and 0 rates. Rating comes last, so the single opened link can be
  // matched to it.
  for (int button : {1, 2, 0}) {
    NativeDialog prompt = NativeDialog::RatePopup("t", "m");
    prompt.appLink = "https://store.example/?id=x";
    Dialogs::Show(prompt);
    Dialogs::Press(button);
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/?id=x"});
  EXPECT_EQ(heard, (std::vector<MessageState>{MessageState::REMIND, MessageState::DECLINED, MessageState::RATED}));
}

TEST_F(DialogsTest, ARateLinkThatCannotBeOpenedIsPostedForThePlayerToCopy) {
  LogCapture log;
  NativeDialog prompt = NativeDialog::RatePopup("t", "m");
  prompt.appLink = "amzn://apps/android?p=x";  // no desktop opener takes this scheme
  Dialogs::Show(prompt);
  Dialogs::Press(0);
  ASSERT_NE(Notices::Get().Current(), nullptr);
  EXPECT_NE(Notices::Get().Current()->find("amzn://apps/android?p=x"), std::string::npos);
}

TEST_F(DialogsTest, APressWithoutSuchAButtonChangesNothing) {
  LogCapture log;
  Dialogs::Press(0);
  Dialogs::Show(NativeDialog::MessagePopup("t", "m"));
  Dialogs::Press(1);
  Dialogs::Press(-1);
  EXPECT_NE(Dialogs::current(), nullptr);
  EXPECT_TRUE(heard.empty());
  // One line for the press with no dialog up, and one each for buttons 1 and -1, which the message
  // popup lacks.
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
