#include "ai/AI_Manager.h"

#include "ai/IdleState.h"
#include "match/GameController.h"
#include "game/MatchTrace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/outline/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "player/TPMovementRB.h"

namespace {
constexpr float kGroundCheckInterval = 0.25f;  // seconds between ground probes
constexpr float kGroundCheckRadius = 0.25f;    // units
constexpr float kJailTime = 5.f;               // seconds of game time
}  // namespace

AI_Manager::AI_Manager() { RegisterInvokable("GroundCheck", [this] { GroundCheck(); }); }

void AI_Manager::Start() {
  InvokeRepeating("GroundCheck", kGroundCheckInterval, kGroundCheckInterval);
  // A hunter player sees the AI runners outlined.
  GameController* game = GameController::instance.get();
  if (game && game->player && game->player->isChaser && !isChaser && highLight)
    highLight->SetEnabled(true);
  if (!currentState && idleState) {
    currentState = Ref<State>(idleState.get());
    currentState->EnterState();
  }
  remainingTime = timeIntervalSfx;
}

void AI_Manager::Update() {
  ScreamEffect();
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
  if (previous) previous->ExitState();
  currentState = &state;
  state.EnterState();
}

void AI_Manager::RunStateMachine() {
  if (State* state = currentState.get()) state->RunsCurrntState();
}

void AI_Manager::GroundCheck() {
  Vector3 centre = transform().position() + groundCheckOffset;
  isGrounded = Physics::CheckSphere(centre, kGroundCheckRadius, groundLayer,
                                    QueryTriggerInteraction::Ignore);
  if (rb) rb->SetIsKinematic(isGrounded);
}

void AI_Manager::ScreamEffect() {
  remainingTime -= Time::deltaTime();
  if (remainingTime > 0) return;
  const auto& clip = toggleScream ? monkeyScream1 : monkeyScream2;
  remainingTime = timeIntervalSfx;
  if (MonkeyEffects && clip) MonkeyEffects->PlayOneShot(clip);
  toggleScream = !toggleScream;
}

void AI_Manager::DetectEnemy() {
  Vector3 here = transform().position();
  std::vector<Collider*> found = Physics::OverlapSphere(here, detectionRadius, characterDetectionLayer);
  targetInRadius.assign(found.begin(), found.end());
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

void AI_Manager::Caught() {
  // Jailed already: a second touch (two hunters in one step) must not score twice.
  if (isChaser || jailed_) return;
  jailed_ = true;
  if (sfxSource && CaughtEffect) sfxSource->PlayOneShot(CaughtEffect);
  if (poofParticle) {
    poofParticle->transform().SetPosition(transform().position());
    poofParticle->Play();
  }
  GameController* game = GameController::instance.get();
  if (game) game->AddtoHunterScore();
  if (agent) agent->SetEnabled(false);
  if (game && game->jailPoint)
    transform().SetPositionAndRotation(game->jailPoint->position(), Quat::identity);
  StartCoroutine(ResetAfterTime());
}

Routine AI_Manager::ResetAfterTime() {
  co_await WaitForSeconds(kJailTime);
  GameController* game = GameController::instance.get();
  if (game && game->ResetPosition && !game->ResetPosition->empty()) {
    const auto& points = *game->ResetPosition;
    int index = Random::Range(0, static_cast<int>(points.size()));
    const Ref<Transform>& point = points[static_cast<size_t>(index)];
    if (point) {
      transform().SetPosition(point->position());
      GameController::TraceRelease(gameObject(), *point);
    }
  }
  if (agent) agent->SetEnabled(true);
  jailed_ = false;
}
