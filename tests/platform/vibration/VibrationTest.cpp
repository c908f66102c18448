// Pulses are recorded with their time and handed to the backend.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/vibration/Vibration.h"

namespace {
// Keeps the durations it is given, so a test can tell a pulse that was delivered from one merely
// recorded.
struct CountingBackend : VibrationBackend {
  std::vector<int> pulses;
  void Pulse(int ms) override { pulses.push_back(ms); }
};
}  // namespace

TEST(VibrationTest, PopIsRecordedAndReachesTheBackend) {
  Engine engine;
  auto backend = std::make_shared<CountingBackend>();
  Vibration::SetBackend(backend);
  // Setting a backend does not initialise anything; Init is a separate step.
  EXPECT_FALSE(Vibration::initialized());
  Vibration::Init();
  // Moves the clock off zero, so the recorded time of 0.5 must come from the engine's clock.
  engine.Step(0.5);
  Vibration::VibratePop();
  ASSERT_EQ(Vibration::pulses().size(), 1u);
  EXPECT_DOUBLE_EQ(Vibration::pulses()[0].at, 0.5);
  EXPECT_EQ(backend->pulses, std::vector<int>{Vibration::kPopMilliseconds});
}
