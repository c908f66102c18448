#pragma once
// The controller of one AI monkey: runs its state machine (idle, flee, chase, search) once per
// frame while active, probes the ground every 0.25 s (kinematic exactly while grounded), detects
// the nearest character within detectionRadius for the hunters' states (no line of sight: walls
// do not hide), alternates two screams, and handles a catch (Monkey): a jailed runner's
// navigation agent is off.
#include <memory>
#include <vector>

#include "game/Monkey.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

class AudioSource;
class ChaseState;
class Collider;
class FleeState;
class IdleState;
class NavMeshAgent;
class Outline;
class ParticleSystem;
class Rigidbody;
class SearchState;
class State;
class Transform;

class AI_Manager : public Monkey {
 public:
  AI_Manager();

  Ref<State> currentState;
  Ref<NavMeshAgent> agent;
  bool isGrounded = false;
  Vector3 groundCheckOffset{0};  // units, from the character's position
  LayerMask groundLayer;
  Ref<Rigidbody> rb;
  Ref<AudioSource> MonkeyEffects;
  Ref<AudioSource> sfxSource;
  std::shared_ptr<const AudioClip> CaughtEffect;
  LayerMask characterDetectionLayer;  // the characters a hunter may chase
  Ref<Transform> currentEnemy;
  bool EnemyDetected = false;
  float detectionRadius = 0;  // units
  std::vector<Ref<Collider>> targetInRadius;
  Ref<IdleState> idleState;
  Ref<FleeState> fleeState;
  Ref<ChaseState> chaseState;
  Ref<SearchState> searchState;
  Ref<ParticleSystem> poofParticle;
  Ref<Outline> highLight;
  bool ai_isActive = false;

  void ChangeState(State& state);
  void DetectEnemy();

  bool Grounded() const override { return isGrounded; }

 protected:
  void Start() override;
  void Update() override;
  AudioSource* PunchSource() const override { return sfxSource.get(); }
  void OnJailed() override;
  void OnReleased() override;

 private:
  void RunStateMachine();
  void GroundCheck();
};
