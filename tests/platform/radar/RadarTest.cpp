// The radar lists tracked objects around the player, turned to the player's heading.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/radar/HudNavigationElement.h"
#include "platform/radar/HudNavigationSystem.h"

TEST(RadarTest, BlipsAreRelativeToThePlayerHeadingOnTheGround) {
  Engine engine;
  auto& hud = GameObject::Create("hud").AddComponent<HudNavigationSystem>();
  hud.radarRadius = 10;
  GameObject& player = GameObject::Create("player");
  player.transform().SetPosition({5, 0, 5});
  player.transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X
  GameObject& hunter = GameObject::Create("hunter");
  hunter.transform().SetPosition({8, 4, 5});  // 3 ahead of the player, height ignored
  auto& mark = hunter.AddComponent<HudNavigationElement>();
  mark.icon = "hunter";
  GameObject& far = GameObject::Create("far");
  far.transform().SetPosition({5, 0, -25});  // 30 to the player's right, off the radar
  far.AddComponent<HudNavigationElement>();

  EXPECT_TRUE(hud.Blips().empty());  // no player yet
  hud.playerController = player.transform();
  auto blips = hud.Blips();
  ASSERT_EQ(blips.size(), 2u);
  EXPECT_EQ(blips[0].icon, "hunter");
  EXPECT_NEAR(blips[0].offset.x, 0, 1e-4f);
  EXPECT_NEAR(blips[0].offset.y, 3, 1e-4f);
  EXPECT_TRUE(blips[0].inRange);
  EXPECT_NEAR(blips[1].offset.x, 30, 1e-3f);  // -Z is on the right of someone facing +X
  EXPECT_FALSE(blips[1].inRange);
  EXPECT_NEAR(glm::length(blips[1].radar), 1, 1e-5f);

  mark.SetEnabled(false);
  EXPECT_EQ(hud.Blips().size(), 1u);
  hud.gameObject().SetActive(false);
  EXPECT_TRUE(hud.Blips().empty());
}
