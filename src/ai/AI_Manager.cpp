/*
 * Drives one AI character through its states. Each frame the current state runs while the
 * character is active; otherwise the machine is put into the idle state and held there. Ground
 * probing runs on its own slower timer and decides whether physics moves the body. DetectEnemy
 * leaves its result in shared fields, and the jail and release handlers switch the navigation
 * agent off and on.
 */
#include "ai/AI_Manager.h"

#include "ai/IdleState.h"
#include "game/MatchRules.h"
#include "game/MatchTrace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/outline/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace {
constexpr float kGroundCheckInterval = 0.25f;  // seconds between ground probes
constexpr float kGroundCheckRadius = 0.25f;    // units
}  // namespace

AI_Manager::AI_Manager() {
  // InvokeRepeating in Start finds the method by this text, so the two strings must stay the same.
  RegisterInvokable("GroundCheck", [this] { GroundCheck(); });
}

void AI_Manager::Start() {
  InvokeRepeating("GroundCheck", kGroundCheckInterval, kGroundCheckInterval);
  // A hunter player sees the AI runners outlined.
  MatchRules* rules = MatchRules::current.get();
  if (rules && rules->playerIsChaser && !isChaser && highLight) highLight->SetEnabled(true);
  // The first state is entered directly, not through ChangeState, so it has no exit call and no
  // trace line. A state that is already set is kept.
  if (!currentState && idleState) {
    currentState = Ref<State>(idleState.get());
    currentState->EnterState();
  }
  remainingTime = timeIntervalSfx;
}

void AI_Manager::Update() {
  ScreamEffect(MonkeyEffects.get());
  if (ai_isActive)
    RunStateMachine();
  else if (idleState && currentState.get() != idleState.get())
    ChangeState(*idleState);
}

void AI_Manager::ChangeState(State& state) {
  State* previous = currentState.get();
  MatchTrace::Emit("ai", {{"who", gameObject().name},
                          {"state", std::string(state.traceName())},
                          {"from", std::string(previous ? previous->traceName() : "none")}});
  // The old state exits while currentState still points to it, and the new one is entered only
  // after the pointer has moved.
  if (previous) previous->ExitState();
  currentState = &state;
  state.EnterState();
}

void AI_Manager::RunStateMachine() {
  if (State* state = currentState.get()) state->RunsCurrntState();
}

void AI_Manager::GroundCheck() {
  Vector3 centre = transform().position() + groundCheckOffset;
  isGrounded = Physics::CheckSphere(centre, kGroundCheckRadius, groundLayer, QueryTriggerInteraction::Ignore);
  // On the ground the body is kinematic, so forces and gravity do not move it; off the ground
  // physics takes over. A change can take up to 0.25 s to be noticed.
  if (rb) rb->SetIsKinematic(isGrounded);
}

void AI_Manager::DetectEnemy() {
  Vector3 here = transform().position();
  std::vector<Collider*> found = Physics::OverlapSphere(here, detectionRadius, characterDetectionLayer);
  targetInRadius.assign(found.begin(), found.end());
  // Only the flag is cleared: currentEnemy keeps the last one found, so check EnemyDetected before
  // using it.
  if (found.empty()) {
    EnemyDetected = false;
    return;
  }
  // Strictly nearer replaces: on a tie the one the overlap listed first wins.
  Collider* nearest = found.front();
  float best = Vec3::Distance(here, nearest->transform().position());
  for (Collider* c : found) {
    float d = Vec3::Distance(here, c->transform().position());
    if (d < best) {
      best = d;
      nearest = c;
    }
  }
  EnemyDetected = true;
  currentEnemy = nearest->transform();
}

void AI_Manager::OnJailed() {
  if (sfxSource && CaughtEffect) sfxSource->PlayOneShot(CaughtEffect);
  if (poofParticle) {
    poofParticle->transform().SetPosition(transform().position());
    poofParticle->Play();
  }
  // With the agent disabled, navigation stops steering the character until OnReleased enables it
  // again.
  if (agent) agent->SetEnabled(false);
}

void AI_Manager::OnReleased() {
  if (agent) agent->SetEnabled(true);
}
