#include "scenes/templates/AiTemplates.h"

#include "ai/AI_Manager.h"
#include "ai/ChaseState.h"
#include "ai/FleeState.h"
#include "ai/IdleState.h"
#include "ai/SearchState.h"
#include "match/CharacterTrigger.h"
#include "match/PickUpObject.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "player/HandPlacement.h"
#include "scenes/templates/MonkeyAnimation.h"
#include "scenes/templates/MonkeyBody.h"
#include "scenes/templates/SideMarker.h"

namespace {

// What tells a runner from a hunter. Runners are slow, so clearing every banana takes about the
// whole clock and each catch can cost the match; hunters outpace them but see only a few units
// around them and stand a while between patrols, so catches come about as often as deliveries
// and the score stays close. Hunters give up a jailed runner soon instead of standing at the
// jail. A runner with nothing to fetch roams wide rather than milling about where the hunters
// already are.
struct AiTuning {
  const char* name;
  bool isChaser;
  int layer;
  MonkeyBodyOptions look;
  float speed;            // units per second
  float detectionRadius;  // units
  float timeIntervalSfx;  // seconds between screams
  float waitTime;         // hunters: seconds of each idle phase
  float coolDownTime;     // hunters: seconds out of reach before giving up
  float wanderTime;       // seconds before a new wander destination
  float wanderRadius;     // units
};

// Runners are the black gorillas of the hunter's hint; hunters the monkeys, a little bigger.
AiTuning RunnerTuning() {
  return {"RunnerAI",
          false,
          Layer::Runner,
          MonkeyBodyOptions::Gorilla(),
          /*speed=*/2.0f,
          /*detectionRadius=*/0,
          /*timeIntervalSfx=*/7,
          /*waitTime=*/0,
          /*coolDownTime=*/0,
          /*wanderTime=*/3,
          /*wanderRadius=*/16};
}

AiTuning HunterTuning() {
  return {"HunterAI",
          true,
          Layer::Hunter,
          MonkeyBodyOptions::Monkey(),
          /*speed=*/3.8f,
          /*detectionRadius=*/3.5f,
          /*timeIntervalSfx=*/9,
          /*waitTime=*/2,
          /*coolDownTime=*/0.5f,
          /*wanderTime=*/5,
          /*wanderRadius=*/14};
}

constexpr float kCapsuleRadius = 0.35f;   // units
constexpr float kCapsuleHeight = 1.5f;    // units, feet to crown
constexpr float kGroundProbeLift = 0.1f;  // units above the feet
constexpr float kHandCastLength = 1.2f;   // units
constexpr float kMaxArmDistance = 0.9f;   // units
constexpr float kReachRadius = 0.6f;      // units: the pick-up and catch triggers around the chest

// A trigger sphere at chest height on the Trigger layer, moving with the monkey's body.
GameObject& AddReach(GameObject& root, const char* name) {
  GameObject& reach = GameObject::Create(name);
  reach.layer = Layer::Trigger;
  reach.transform().SetParent(&root.transform(), false);
  reach.transform().SetLocalPosition({0, kCapsuleHeight * 0.5f, 0});
  reach.AddComponent<SphereCollider>(kReachRadius).SetIsTrigger(true);
  return reach;
}

void AddPickUp(GameObject& root, AI_Manager& ai) {
  MonkeyAnimation* look = root.GetComponent<MonkeyAnimation>();
  GameObject& reach = AddReach(root, "PickUpReach");
  GameObject& carry = GameObject::Create("CarryPoint");  // the banana rides on the back
  carry.transform().SetParent(&root.transform(), false);
  carry.transform().SetLocalPosition({0, kCapsuleHeight * 0.7f, -0.35f});
  auto& pickUp = reach.AddComponent<PickUpObject>();
  pickUp.pickPos = carry.transform();
  pickUp.isAi = true;
  pickUp.fleeState = ai.fleeState;
  if (look) look->pickUp = pickUp;
}

void AddCatch(GameObject& root, AI_Manager& ai) {
  auto& trigger = AddReach(root, "CatchReach").AddComponent<CharacterTrigger>();
  trigger.isAI = true;
  trigger.manager = ai;
}

Ref<ParticleSystem> AddPoof(GameObject& root) {
  GameObject& poof = GameObject::Create("Poof");
  poof.transform().SetParent(&root.transform(), false);
  auto& particles = poof.AddComponent<ParticleSystem>();
  particles.playOnAwake = false;
  particles.burst.count = 30;
  particles.burst.speed = 4;
  particles.burst.lifetime = 0.8f;
  particles.burst.size = 0.35f;
  particles.burst.color = Color(0.95f, 0.95f, 0.9f, 0.9f);
  return particles;
}

void AddHands(GameObject& root, AI_Manager& ai, const MonkeyBody& body) {
  HandPlacement& hands = AddHandPlacement(root, body);
  hands.isAI = true;
  hands.ai_manager = ai;
  hands.castLength = kHandCastLength;
  hands.MaxArmDistance = kMaxArmDistance;
  hands.wallLayer = LayerMask::GetMask("Ground", "Wall");
}

// The agent, its body, its states and everything but the role's own trigger.
AI_Manager& BuildAi(GameObject& root, const AiTuning& t) {
  root.layer = t.layer;
  MonkeyBody body = BuildMonkeyBody(root, t.look);
  float scale = t.look.scale;
  root.AddComponent<CapsuleCollider>(kCapsuleRadius * scale, kCapsuleHeight * scale,
                                     Vector3(0, kCapsuleHeight * scale / 2, 0));
  auto& agent = root.AddComponent<NavMeshAgent>();
  agent.speed = t.speed;
  agent.acceleration = 12;
  agent.angularSpeed = 540;
  agent.radius = kCapsuleRadius * scale;
  agent.height = kCapsuleHeight * scale;
  auto& rb = root.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);  // until the first ground probe says otherwise
  rb.SetFreezeRotation(true);

  auto& ai = root.AddComponent<AI_Manager>();
  ai.isChaser = t.isChaser;
  ai.agent = agent;
  ai.groundCheckOffset = {0, kGroundProbeLift, 0};
  ai.groundLayer = LayerMask::GetMask("Ground");
  ai.rb = rb;
  ai.MonkeyEffects = body.voiceSource;
  ai.sfxSource = body.effectSource;
  ai.monkeyScream1 = MonkeySounds().scream1;
  ai.monkeyScream2 = MonkeySounds().scream2;
  ai.punchEffect = MonkeySounds().punch;
  ai.CaughtEffect = MonkeySounds().caught;
  ai.characterDetectionLayer = LayerMask::GetMask("Runner");
  ai.detectionRadius = t.detectionRadius;
  ai.poofParticle = AddPoof(root);
  ai.timeIntervalSfx = t.timeIntervalSfx;
  ai.highLight = body.outline;
  ai.ai_isActive = false;

  auto& idle = root.AddComponent<IdleState>();
  idle.manager = ai;
  idle.waitTime = t.waitTime;
  auto& flee = root.AddComponent<FleeState>();
  flee.manager = ai;
  flee.wanderTime = t.wanderTime;
  flee.wanderRadius = t.wanderRadius;
  auto& chase = root.AddComponent<ChaseState>();
  chase.manager = ai;
  chase.coolDownTime = t.coolDownTime;
  auto& search = root.AddComponent<SearchState>();
  search.manager = ai;
  search.wanderTime = t.wanderTime;
  search.wanderRadius = t.wanderRadius;
  ai.idleState = idle;
  ai.fleeState = flee;
  ai.chaseState = chase;
  ai.searchState = search;

  AddHands(root, ai, body);
  AddSideMarker(body, t.isChaser, scale);
  MonkeyAnimation& look = AddMonkeyAnimation(root, body);
  look.ai = ai;
  look.agent = agent;
  look.rb = rb;
  return ai;
}

}  // namespace

Prefab RunnerAITemplate() {
  return Prefab("RunnerAI", [](GameObject& root) { AddPickUp(root, BuildAi(root, RunnerTuning())); });
}

Prefab HunterAITemplate() {
  return Prefab("HunterAI", [](GameObject& root) { AddCatch(root, BuildAi(root, HunterTuning())); });
}
