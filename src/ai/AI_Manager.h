#pragma once
// The controller of one AI monkey: runs its state machine (idle, flee, chase, search) once per
// frame while active, probes the ground every 0.25 s (kinematic exactly while grounded), detects
// the nearest character within detectionRadius for the hunters' states (no line of sight: walls
// do not hide), alternates two screams, and handles a catch: a runner is jailed for 5 s of game
// time with its navigation agent off, then put at a random reset point. Hunters cannot be caught.
#include <memory>
#include <vector>

#include "game/ICatchAble.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

class AudioClip;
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

class AI_Manager : public Behaviour, public ICatchAble {
 public:
  AI_Manager();

  bool isChaser = false;
  Ref<State> currentState;
  Ref<NavMeshAgent> agent;
  bool isGrounded = false;
  Vector3 groundCheckOffset{0};  // units, from the character's position
  LayerMask groundLayer;
  Ref<Rigidbody> rb;
  Ref<AudioSource> MonkeyEffects;
  Ref<AudioSource> sfxSource;
  std::shared_ptr<const AudioClip> monkeyScream1, monkeyScream2;
  std::shared_ptr<const AudioClip> punchEffect;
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
  float timeIntervalSfx = 0;  // seconds between screams
  float remainingTime = 0;    // seconds to the next scream
  bool toggleScream = false;  // true: monkeyScream1 plays next
  Ref<Outline> highLight;
  bool ai_isActive = false;

  void ChangeState(State& state);
  void DetectEnemy();
  void Caught() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void RunStateMachine();
  void GroundCheck();
  void ScreamEffect();
  Routine ResetAfterTime();
  bool jailed_ = false;  // between a catch and the release
};
