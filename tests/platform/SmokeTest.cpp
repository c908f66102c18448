/*
 * Steps a default-built engine once and expects exactly one counted frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

TEST(Engine, RunsAFrame) {
  Engine engine;
  engine.Step(0.1);
  EXPECT_EQ(engine.frameCount(), 1u);
}
