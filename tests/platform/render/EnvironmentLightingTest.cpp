/*
 * Checks which enabled lighting is active: the latest one, then the earlier one once that is
 * switched off, and null when none is left.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/EnvironmentLighting.h"

namespace {

TEST(EnvironmentLightingTest, TheLastEnabledLightingIsActiveUntilItsObjectGoesAway) {
  Engine engine;
  EXPECT_EQ(EnvironmentLighting::Active(), nullptr);
  GameObject& first = GameObject::Create("Environment_0");
  auto& a = first.AddComponent<EnvironmentLighting>();
  GameObject& second = GameObject::Create("Environment_1");
  auto& b = second.AddComponent<EnvironmentLighting>();
  EXPECT_EQ(EnvironmentLighting::Active(), &b);
  second.SetActive(false);
  EXPECT_EQ(EnvironmentLighting::Active(), &a);
  Object::Destroy(first);
  // The step lets the destruction take effect before the check.
  engine.Step(0.02);
  EXPECT_EQ(EnvironmentLighting::Active(), nullptr);
}

}  // namespace
