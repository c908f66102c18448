#pragma once
// A particle effect: one burst of particles thrown out from where the object stands when Play
// is called (to play it somewhere, move the object there first). Particles live in the world:
// moving the object afterwards does not drag them along. Runs on game time, so a paused game
// freezes it. The window draws the particles from the burst description, time() and
// emitPosition(); nothing is simulated headless.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

struct ParticleBurst {
  int count = 20;
  float speed = 3;        // units per second, outwards in random directions
  float lifetime = 0.6f;  // seconds each particle lives
  float size = 0.2f;      // world units
  Color color = Color::white();
  float gravity = 0;  // units per second squared, downwards
};

class ParticleSystem : public Behaviour {
 public:
  ParticleBurst burst;
  bool loop = false;        // a looping effect repeats its burst every lifetime until stopped
  bool playOnAwake = true;  // plays at every activation unless cleared; one-shot
                            // effects clear it

  // Restarts the effect at the object's current position.
  void Play();
  // Stops emitting; particles already out live their lifetime.
  void Stop();
  bool isPlaying() const { return playing_; }
  // True while any particle may still be visible.
  bool IsAlive() const { return playing_ || (playCount_ > 0 && time_ < burst.lifetime); }

  float time() const { return time_; }  // seconds since the last Play or burst
  Vector3 emitPosition() const { return emitPosition_; }
  std::uint32_t playCount() const { return playCount_; }  // changes with every Play and burst

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
  Vector3 emitPosition_{0};
  std::uint32_t playCount_ = 0;
};
