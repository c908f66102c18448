/*
 * Walks a character to a take-off point and later flies its body along an arc, in two phases
 * started from outside. The first phase writes JumpStartPoint and arms checkForStartPointReached,
 * which Update polls until the character is close enough to be stopped. The second reads that same
 * JumpStartPoint, so it has to come after the first. It goes from probe to landing point to arc to
 * tween in one chain of calls, and JumpFinished hands control back to the agent when the tween
 * completes.
 */
#include "ai/AgentJumpToTarget.h"

#include "ai/ReturnNavmeshInfo.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/BodyTweens.h"

namespace {
constexpr int kPathResolution = 10;  // samples per segment of the arc
}

void AgentJumpToTarget::OnEnable() {
  checkForStartPointReached = false;
  _transform = transform();
}

void AgentJumpToTarget::Update() {
  if (!checkForStartPointReached) return;
  Vector3 offset = transform().position() - JumpStartPoint;
  // Squared lengths are compared: with the default reach of 0.5 the walk ends once the squared
  // offset is 0.25 or less.
  if (glm::dot(offset, offset) > ReachedStartPointDistance * ReachedStartPointDistance) return;
  if (agent && agent->isOnNavMesh()) agent->SetIsStopped(true);
  checkForStartPointReached = false;
}

void AgentJumpToTarget::GetStartPointAndMoveToPosition() {
  JumpStartPoint = GetJumpStartPoint();
  MoveToStartPoint();
}

// The end of the path toward Target: the target itself when reachable, else the nearest point of
// the own region. Without any path the character's own position.
Vector3 AgentJumpToTarget::GetJumpStartPoint() {
  NavMeshPath path;
  if (!agent || !Target || !agent->CalculatePath(Target->transform().position(), path)) return transform().position();
  return path.corners().back();
}

void AgentJumpToTarget::MoveToStartPoint() {
  checkForStartPointReached = true;
  if (!agent) return;
  // Update stops the agent at the end of a walk, so that stop has to be lifted before a new walk.
  agent->SetIsStopped(false);
  agent->SetDestination(JumpStartPoint);
}

void AgentJumpToTarget::PerformJump() { SpawnAgentAndGetPoint(); }

void AgentJumpToTarget::SpawnAgentAndGetPoint() {
  if (!Target) return;
  GameObject* probe = Instantiate(DummyAgent, Target->transform().position(), Quat::identity);
  if (!probe) return;
  _dummyAgent = probe->transform();
  ReturnNavmeshInfo* info = probe->GetComponent<ReturnNavmeshInfo>();
  JumpEndPoint = info ? info->ReturnClosestPointBackToAgent(transform().position()) : probe->transform().position();
  MakeJumpPath();
}

void AgentJumpToTarget::MakeJumpPath() {
  // Each jump flies its own arc: points of an earlier jump would be flown through again.
  Path.clear();
  float agentHeight = agent ? agent->height : 0.f;
  // From (0,0,0) to (10,2,0) the midpoint is (5,1,0); an agent height of 2 and AddToJumpHeight of
  // 1 raise the apex to (5,4,0).
  Vector3 apex = JumpStartPoint + (JumpEndPoint - JumpStartPoint) * 0.5f;
  apex.y += agentHeight + AddToJumpHeight;
  Path.push_back(JumpStartPoint);
  Path.push_back(apex);
  Path.push_back(JumpEndPoint);
  JumpDistance = Vec3::Distance(JumpStartPoint, JumpEndPoint);
  if (JumpDistance <= MaxJumpableDistance)
    DoJump();
  else
    Debug::Log("Too far to jump");
}

void AgentJumpToTarget::DoJump() {
  if (!body) return;
  // Read before the flag is overwritten below, since JumpFinished restores the body from it.
  previousRigidBodyState = body->isKinematic();
  if (agent) agent->SetEnabled(false);
  body->SetIsKinematic(true);
  _jumpPath = Path;
  DOLocalPath(*body, _jumpPath, JumpTime, PathType::CatmullRom, kPathResolution).OnComplete([this] { JumpFinished(); });
}

void AgentJumpToTarget::JumpFinished() {
  if (agent) agent->SetEnabled(true);
  if (body) body->SetIsKinematic(previousRigidBodyState);
  if (_dummyAgent) Object::Destroy(_dummyAgent->gameObject());
}
