#include "platform/navigation/NavigationService.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBakeCache.h"

NavigationService::NavigationService()
    : engine_(&Engine::Current()),
      hook_(engine_->AddHook(FramePhase::Navigation, [this] { MoveAgents(); })) {}

NavigationService::~NavigationService() { engine_->RemoveHook(hook_); }

bool NavigationService::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  std::string error;
  mesh_ = NavMeshBakeCache::Bake(geometry, settings, error);
  settings_ = settings;
  ++generation_;
  if (!mesh_) Debug::LogError("Navmesh bake failed: " + error);
  return mesh_ != nullptr;
}

bool NavigationService::Bake(std::span<const NavMeshTriangle> triangles,
                             const NavMeshBuildSettings& settings) {
  NavMeshGeometry geometry;
  geometry.AddTriangles(triangles);
  return Bake(geometry, settings);
}

void NavigationService::Clear() {
  mesh_.reset();
  ++generation_;
}

int NavigationService::polygonCount() const { return mesh_ ? mesh_->polygonCount() : 0; }

void NavigationService::Register(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationService::Unregister(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavigationService::MoveAgents() {
  float dt = Time::deltaTime();
  if (dt <= 0) return;  // time scale 0: everything holds
  for (NavMeshAgent* agent : agents_) agent->Move(dt);
}
