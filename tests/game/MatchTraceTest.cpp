/*
 * Checks the match trace before and after a line capture is attached, and the JSON written for one
 * event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/MatchTrace.h"
#include "platform/core/Engine.h"

TEST(MatchTrace, WritesNothingUntilASinkIsAttachedThenOneObjectPerEvent) {
  Engine engine;
  MatchTrace::Emit("spawn", {{"who", std::string("player")}});
  // A reference, so the event emitted further down appears in it without asking again.
  const auto& lines = MatchTrace::Get().CaptureLines();
  engine.Step(0.5);
  MatchTrace::Emit("catch", {{"hunter", std::int64_t{3}}, {"at", Vector3(1, 2, 3)}, {"tutorial", false}});
  ASSERT_EQ(lines.size(), 1u);
  auto j = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(j["ev"], "catch");
  EXPECT_DOUBLE_EQ(j["t"].get<double>(), 0.333);  // the frame cap
  EXPECT_EQ(j["hunter"], 3);
  EXPECT_EQ(j["at"][2], 3.0);
  EXPECT_EQ(lines[0].find("\"t\""), 1u);  // time first, for people reading the file
}
