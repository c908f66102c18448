/*
 * Spawns a golden monkey that hops endlessly between the two ends of a jump link. SpawnJumpMascot
 * sets a marker at each end, builds the body and wires AgentJumpToTarget and JumpMascot to the
 * markers. Start then launches Cycle, a coroutine that rests, walks, leaps and swaps ends. Cycle
 * and the jump component work through two shared fields: checkForStartPointReached, which is up
 * during the walk, and Target, the end to jump to next.
 */
#include "scenes/templates/JumpMascot.h"

#include "ai/AgentJumpToTarget.h"
#include "ai/ReturnNavmeshInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/arena/ArenaData.h"
#include "scenes/templates/MonkeyBody.h"

namespace {

constexpr float kMascotSpeed = 3.f;      // units per second: an unhurried walk to the edge
constexpr float kJumpHeight = 1.5f;      // units above the agent's height at the arc's top
constexpr float kMascotJumpTime = 0.9f;  // seconds: slower than the default, to be seen

Prefab ProbeTemplate() {
  return Prefab("JumpProbe", [](GameObject& root) {
    root.AddComponent<NavMeshAgent>();
    root.AddComponent<ReturnNavmeshInfo>();
  });
}

MonkeyBodyOptions MascotLook() {
  MonkeyBodyOptions look = MonkeyBodyOptions::Monkey();
  look.fur = {0.85f, 0.62f, 0.2f};  // golden, unlike any player or AI monkey
  look.scale = 0.8f;
  return look;
}

// Has no parent, so it stays put while the mascot moves.
GameObject& Marker(const char* name, const Vector3& at) {
  GameObject& marker = GameObject::Create(name);
  marker.transform().SetPosition(at);
  return marker;
}

}  // namespace

void JumpMascot::Start() { StartCoroutine(Cycle()); }

Routine JumpMascot::Cycle() {
  while (jump && here && there) {
    co_await WaitForSeconds(restTime);
    jump->GetStartPointAndMoveToPosition();
    float giveUpAt = Time::time() + walkTimeout;
    // Ends when the jump component is gone, its flag drops or time runs out: a walk begun at 40 s
    // is given up at 55 s.
    co_await WaitUntil(
        [this, giveUpAt] { return !jump || !jump->checkForStartPointReached || Time::time() >= giveUpAt; });
    if (!jump) co_return;
    // After a timeout the flag is still up, so lowering it here gives both outcomes the same state
    // before the leap.
    jump->checkForStartPointReached = false;
    co_await WaitForSeconds(edgePause);
    jump->PerformJump();
    co_await WaitForSeconds(jump->JumpTime);
    jump->Target = jump->Target == there ? here : there;
  }
}

GameObject& SpawnJumpMascot(const JumpLink& link) {
  ConstructionBatch batch;
  GameObject& here = Marker("JumpLinkFrom", link.from);
  GameObject& there = Marker("JumpLinkTo", link.to);
  GameObject& root = GameObject::Create("JumpMascot");
  root.layer = Layer::Character;
  root.transform().SetPosition(link.from);
  BuildMonkeyBody(root, MascotLook());
  // Centred at half its height, so its bottom sits at the feet; the body is about 1.6 * 0.8 = 1.28
  // units tall.
  root.AddComponent<CapsuleCollider>(0.3f, 1.3f, Vector3(0, 0.65f, 0));
  auto& agent = root.AddComponent<NavMeshAgent>();
  agent.speed = kMascotSpeed;
  auto& body = root.AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  body.SetFreezeRotation(true);
  auto& jump = root.AddComponent<AgentJumpToTarget>();
  jump.agent = agent;
  jump.body = body;
  jump.Target = there;
  jump.DummyAgent = ProbeTemplate();
  jump.JumpTime = kMascotJumpTime;
  jump.AddToJumpHeight = kJumpHeight;
  auto& mascot = root.AddComponent<JumpMascot>();
  mascot.jump = jump;
  mascot.here = here;
  mascot.there = there;
  return root;
}
