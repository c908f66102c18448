/*
 * Runs the effect as a clock that Play resets and Update advances until the burst's lifetime ends.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitPosition_ = transform().position();
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  // After Stop the clock keeps running until the lifetime is reached, then updates cease.
  if (!IsAlive()) return;
  time_ += Time::deltaTime();
  if (!playing_ || time_ < burst.lifetime) return;
  if (loop)
    Play();
  else
    playing_ = false;
}
