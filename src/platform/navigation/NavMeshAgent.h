#pragma once
// A character that walks over the navmesh. The agent moves its object once a frame (after
// LateUpdate) along a path to its destination, with the speed, acceleration and turn rate
// below, on scaled time: at time scale 0 it holds still.
//
// On and off: SetEnabled(false) (or an inactive object) leaves the object where it is, and the
// agent reads as off the mesh. Enabled again, it takes up its object's position at the nearest
// mesh point within NavMesh::kEndpointReach and moves the object there.
// Moves by other code: a move of the object that lands within `radius` across and half the
// height up or down of the mesh is taken up as a warp (the path to the destination is planned
// again); a move farther off the mesh (a fall, a jump) puts the agent off the mesh and leaves the
// object to whoever moves it, until it comes back within that reach.
// A new bake drops the path; on its next frame the agent takes up its position on the new mesh.
// Limits: agents do not steer around each other; one area ("Walkable"); a path holds at most
// 256 polygons.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavMeshPath.h"

class BakedNavMesh;
class NavigationService;
struct AgentCorridor;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;          // units per second, top speed along the path
  float acceleration = 8.f;    // units per second squared, speeding up and braking
  float angularSpeed = 360.f;  // degrees per second, turning toward the walking direction
  float stoppingDistance = 0;  // units: the agent stops this far from the end of its path
  bool autoBraking = true;     // ease into the stop; false halts at full speed on the spot
  float radius = 0.4f;         // units, the body around the object (for placement reach)
  float height = 1.5f;         // units, the body above the object's feet
  float baseOffset = 0;        // units from the mesh point up to the object's position
  bool updateRotation = true;  // turn the object to face where it walks
  int areaMask = -1;           // areas the agent may walk (NavMesh.h)

  // Plans from the agent's position to the mesh point nearest `target` and follows it. False,
  // with nothing changed, when the agent is off the mesh or the target is not near the mesh.
  // A target on an unconnected part walks to the nearest reachable point (a partial path).
  // A target within a unit of the last one, on a complete path, stretches the path's end to it
  // instead of planning anew (and every 30th such move plans anew all the same).
  bool SetDestination(const Vector3& target);
  // The mesh point the agent is heading for; its own position without a path.
  Vector3 destination() const;
  // Plans without following; false (path invalid) when off the mesh or without a path.
  bool CalculatePath(const Vector3& target, NavMeshPath& path);
  // Puts the agent at the nearest mesh point to `position` (drops the path); false when no mesh
  // point is near.
  bool Warp(const Vector3& position);
  void ResetPath();

  bool isStopped() const { return isStopped_; }
  // A stopped agent brakes to a halt and keeps its path; cleared, it walks on.
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }

  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const { return false; }  // paths are planned at once
  NavMeshPathStatus pathStatus() const;
  // Along the path to its end; 0 without a path.
  float remainingDistance() const;
  Vector3 velocity() const { return velocity_; }
  // Where the agent stands (its mesh point raised by baseOffset).
  Vector3 nextPosition() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationService;
  NavigationService& service() const;
  // Takes up the object's position; `reach` is the half extents of the mesh search.
  bool PlaceAt(const Vector3& objectPosition, const Vector3& reach);
  // Catches up with a new bake or a move of the object by other code.
  void Sync();
  void Move(float dt);
  void Replan();
  void WriteObjectPosition();
  BakedNavMesh* mesh() const;
  Vector3 followReach() const;

  std::unique_ptr<AgentCorridor> corridor_;
  Vector3 velocity_{0};
  Vector3 written_{0};  // the object position the agent last set or took up
  bool isStopped_ = false;
  bool placed_ = false;
  bool hasDestination_ = false;
  std::uint64_t generation_ = 0;
  mutable NavigationService* service_ = nullptr;  // this engine's, found on first use
};
