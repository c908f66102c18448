/*
 * Keeps one current navmesh and moves the registered agents from a per-frame engine hook. A mesh
 * comes from the process cache, a stored file or a fresh bake, and whichever it is passes through
 * Use, which swaps it in and raises the generation. The stored-bake overload falls back to the
 * plain one when the file cannot be used.
 */
#include "platform/navigation/NavigationService.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/navigation/BakedNavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBakeCache.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavMeshHash.h"

NavigationService::NavigationService()
    : engine_(&Engine::Current()), hook_(engine_->AddHook(FramePhase::Navigation, [this] { MoveAgents(); })) {}

// The hook's lambda holds `this`, so it must go before the object does.
NavigationService::~NavigationService() { engine_->RemoveHook(hook_); }

bool NavigationService::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  std::string error;
  // Use runs on a null result too, so a failed bake drops the previous mesh and still raises the
  // generation.
  Use(NavMeshBakeCache::Bake(geometry, settings, error), settings);
  if (!mesh_) Debug::Report("Navmesh bake failed: " + error);
  return mesh_ != nullptr;
}

bool NavigationService::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                             std::string_view storedBake, std::string_view storedName) {
  // Asking the cache first means a reload neither parses the stored file nor warns about it.
  if (std::shared_ptr<BakedNavMesh> known = NavMeshBakeCache::Find(geometry, settings)) {
    Use(std::move(known), settings);
    return true;
  }
  // Stays "missing" when no bytes were given; otherwise Read supplies the reason that completes
  // the warning.
  std::string why = "missing";
  std::shared_ptr<BakedNavMesh> stored;
  if (!storedBake.empty()) stored = NavMeshBakeFile::Read(storedBake, NavMeshInputHash(geometry, settings), why);
  if (!stored) {
    Debug::Report("Stored navmesh '" + std::string(storedName) + "' is " + why +
                      "; baking it now instead. Run `quillfen bake-navmesh` to renew the stored navmeshes.",
                  LogType::Warning);
    return Bake(geometry, settings);
  }
  // Must come before the move below, which leaves `stored` null.
  NavMeshBakeCache::Add(geometry, settings, stored);
  Use(std::move(stored), settings);
  return true;
}

bool NavigationService::Bake(std::span<const NavMeshTriangle> triangles, const NavMeshBuildSettings& settings) {
  NavMeshGeometry geometry;
  geometry.AddTriangles(triangles);
  return Bake(geometry, settings);
}

void NavigationService::Use(std::shared_ptr<BakedNavMesh> mesh, const NavMeshBuildSettings& settings) {
  mesh_ = std::move(mesh);
  settings_ = settings;
  ++generation_;
}

void NavigationService::Clear() {
  mesh_.reset();
  ++generation_;
}

int NavigationService::polygonCount() const { return mesh_ ? mesh_->polygonCount() : 0; }

void NavigationService::Register(NavMeshAgent& agent) {
  // An agent listed twice would move twice a frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationService::Unregister(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavigationService::MoveAgents() {
  float dt = Time::deltaTime();
  if (dt <= 0) return;  // time scale 0: everything holds
  for (NavMeshAgent* agent : agents_) agent->Move(dt);
}
