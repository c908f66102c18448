/*
 * Keeps the vibration state as an engine service; each accepted pulse is recorded with its real
 * time, then forwarded to the backend if one is set.
 */
#include "platform/vibration/Vibration.h"

#include "platform/core/Engine.h"

namespace {
struct VibrationState {
  bool initialized = false;
  std::vector<VibrationPulse> pulses;
  std::shared_ptr<VibrationBackend> backend;
};
VibrationState& State() { return Engine::Current().Service<VibrationState>(); }
}  // namespace

void Vibration::Init() { State().initialized = true; }

bool Vibration::initialized() { return State().initialized; }

void Vibration::VibratePop() { Vibrate(kPopMilliseconds); }

void Vibration::Vibrate(int milliseconds) {
  // A zero or negative duration leaves no trace: no record, no backend call and no initialisation.
  if (milliseconds <= 0) return;
  VibrationState& s = State();
  s.initialized = true;
  s.pulses.push_back({Engine::Current().time().realtimeSinceStartup, milliseconds});
  if (s.backend) s.backend->Pulse(milliseconds);
}

const std::vector<VibrationPulse>& Vibration::pulses() { return State().pulses; }

void Vibration::SetBackend(std::shared_ptr<VibrationBackend> backend) { State().backend = std::move(backend); }
