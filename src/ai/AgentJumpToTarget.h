#pragma once
// Jumps a navmesh walker across a gap to a Target on another, unconnected region, in two separate
// steps a scene drives:
//   1. GetStartPointAndMoveToPosition(): walk to the point of the own region nearest to Target
//      (the end of the partial path) and stop there, within ReachedStartPointDistance.
//   2. PerformJump(): place the DummyAgent probe at Target, take the end of its path back toward
//      the character as the landing point, and fly the body over a three-point Catmull-Rom arc
//      (start, apex, landing) in JumpTime seconds with the agent off and the body kinematic;
//      afterwards the agent is on again and the body's kinematic flag is restored.
// The apex is the mean of start and end raised by the agent's height plus AddToJumpHeight.
// Landings farther than MaxJumpableDistance log "Too far to jump" and do nothing.
// Every jump builds its arc afresh, so a second jump flies only its own three points.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;

class AgentJumpToTarget : public Behaviour {
 public:
  Ref<NavMeshAgent> agent;
  Ref<Rigidbody> body;
  Ref<GameObject> Target;
  float ReachedStartPointDistance = 0.5f;  // units
  Prefab DummyAgent;                       // an object with a NavMeshAgent and ReturnNavmeshInfo
  float MaxJumpableDistance = 80;          // units, start to landing
  float JumpTime = 0.6f;                   // seconds of flight
  float AddToJumpHeight = 0;               // units above the agent's height at the apex
  Ref<Transform> _dummyAgent;
  Vector3 JumpStartPoint{0};
  Vector3 JumpEndPoint{0};
  bool checkForStartPointReached = false;
  Ref<Transform> _transform;
  std::vector<Vector3> Path;  // the arc's points in order
  float JumpDistance = 0;     // units
  std::vector<Vector3> _jumpPath;
  bool previousRigidBodyState = false;

  void GetStartPointAndMoveToPosition();
  void PerformJump();
  void JumpFinished();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Vector3 GetJumpStartPoint();
  void MoveToStartPoint();
  void SpawnAgentAndGetPoint();
  void MakeJumpPath();
  void DoJump();
};
