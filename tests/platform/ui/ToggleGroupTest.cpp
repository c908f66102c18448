/*
 * Checks that toggles sharing a ToggleGroup behave as an exclusive choice, whether switched by
 * code or by a click. The fixture joins three toggles to one group with the first already on, and
 * their listeners write to a shared log, so both the final states and the order of notifications
 * can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

struct ToggleGroupTest : ::testing::Test {
  UITestScene scene;
  ToggleGroup& group = scene.canvasObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> calls;  // "<index>:on" or "<index>:off", in call order

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      // Centres are at x 100, 300 and 500 with a width of 100, so a click at x 300 hits toggle 1.
      auto& t = scene.Widget("Toggle", {100.f + 200 * i, 300}, {100, 100}).AddComponent<Toggle>();
      // Switched on before it joins and before its listener exists, so `calls` starts empty.
      if (i == 0) t.SetIsOnWithoutNotify(true);
      t.SetGroup(&group);
      t.onValueChanged.AddListener([this, i](bool on) { calls.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      toggles.push_back(&t);
    }
  }
  std::vector<bool> states() const {
    std::vector<bool> s;
    for (Toggle* t : toggles) s.push_back(t->isOn());
    return s;
  }
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOtherOffAndCallsEachOnce) {
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
  // The toggle giving way reports before the one taking over; listeners see the off call first.
  EXPECT_EQ(calls, (std::vector<std::string>{"0:off", "2:on"}));
}

TEST_F(ToggleGroupTest, ClicksSelectExclusively) {
  EventSystem::current().Click({300, 300});
  EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(calls, (std::vector<std::string>{"0:off", "1:on"}));
}

TEST_F(ToggleGroupTest, TheOnToggleCannotBeSwitchedOffUnlessAllowed) {
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));

  group.allowSwitchOff = true;
  // Drops whatever the refused attempt above may have logged, so that the allowed one is checked
  // by itself.
  calls.clear();
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(calls, (std::vector<std::string>{"0:off"}));
}

TEST_F(ToggleGroupTest, InactiveToggleLeavesTheGroup) {
  toggles[1]->gameObject().SetActive(false);
  toggles[2]->SetIsOn(true);
  toggles[1]->SetIsOnWithoutNotify(true);  // outside the group now: nothing else changes
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true}));
  // Hiding toggle 1 took it off the group's list, which is why two can be on at once.
  EXPECT_EQ(group.toggles().size(), 2u);
}

}  // namespace
