#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"

TEST(TimeFreeze, TimeRunsAgainOnlyWhenTheLastLiveHolderLetsGo) {
  Engine engine;
  GameObject& pause = GameObject::Create("Pause");
  GameObject& dialog = GameObject::Create("Dialog");
  TimeFreeze::Hold(&pause);
  TimeFreeze::Hold(&dialog);
  TimeFreeze::Hold(&dialog);     // holding twice is one hold
  TimeFreeze::Release(nullptr);  // a timed panel that never held
  EXPECT_EQ(Time::timeScale(), 0.f);
  TimeFreeze::Release(&pause);
  EXPECT_EQ(Time::timeScale(), 0.f);
  Object::Destroy(dialog);  // a holder gone with its scene holds nothing
  engine.Step(0.01);
  TimeFreeze::Release(nullptr);
  EXPECT_EQ(Time::timeScale(), 1.f);

  TimeFreeze::Hold(nullptr);  // freezes without a holder: any release resumes
  EXPECT_EQ(Time::timeScale(), 0.f);
  TimeFreeze::Release(nullptr);
  EXPECT_EQ(Time::timeScale(), 1.f);

  TimeFreeze::Hold(&pause);
  TimeFreeze::ReleaseAll();
  EXPECT_EQ(Time::timeScale(), 1.f);
  TimeFreeze::Release(nullptr);
  EXPECT_EQ(Time::timeScale(), 1.f);
}
