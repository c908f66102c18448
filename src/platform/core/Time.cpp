/*
 * Reads and adjusts the TimeState of the current engine. During a fixed step deltaTime and
 * timeAsDouble, and time through it, switch to the fixed-step values, so the same game code works
 * in both kinds of update.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// Keeps the step above zero: 0 or a negative value becomes 0.0001 s.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(scale, 0.f); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
// Asks the clock directly instead of returning the reading stored in TimeState.
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().clock().Now()); }
std::uint64_t Time::frameCount() { return T().frameCount; }
