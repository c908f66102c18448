#pragma once
// The engine's navigation subsystem: holds the baked navmesh and moves the NavMeshAgents once a
// frame, in FramePhase::Navigation. Get it with Engine::Current().Service<NavigationService>().
//
// Baking is synchronous and single-tile: an arena of 60 x 60 units with a few dozen boxes bakes
// in about 40 ms with the default settings. A new bake replaces the mesh (agents drop their
// paths and take up their object's position on the new one); a bake of inputs baked before in
// this process reuses that mesh (NavMeshBakeCache.h) and costs nothing. A failed bake leaves
// no mesh, logs the reason and returns false. Grids beyond 4 million columns are refused.
// A stored bake (NavMeshBakeFile.h, written by `quillfen bake-navmesh`) stands in for the first
// bake: loading one costs well under a millisecond and gives the very mesh the bake would.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

class BakedNavMesh;
class NavMeshAgent;

class NavigationService {
 public:
  NavigationService();
  ~NavigationService();
  NavigationService(const NavigationService&) = delete;
  NavigationService& operator=(const NavigationService&) = delete;

  bool Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  bool Bake(std::span<const NavMeshTriangle> triangles, const NavMeshBuildSettings& settings = {});
  // As Bake, taking the mesh from `storedBake` (a stored bake's bytes) when it was baked from
  // these inputs and reads back sound. Otherwise, empty included, it logs a warning naming
  // `storedName` and what to run to renew it, and bakes.
  bool Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string_view storedBake,
            std::string_view storedName);
  // Back to the state before any bake.
  void Clear();

  bool hasMesh() const { return mesh_ != nullptr; }
  int polygonCount() const;
  const NavMeshBuildSettings& settings() const { return settings_; }
  // Counts bakes and clears, so holders of mesh references know when theirs went stale.
  std::uint64_t generation() const { return generation_; }

  // The Detour side, for the navigation library's own sources; null without a mesh.
  BakedNavMesh* bakedMesh() { return mesh_.get(); }

 private:
  friend class NavMeshAgent;
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  void MoveAgents();
  void Use(std::shared_ptr<BakedNavMesh> mesh, const NavMeshBuildSettings& settings);

  Engine* engine_;
  Engine::HookId hook_;
  std::shared_ptr<BakedNavMesh> mesh_;  // shared with the bake cache
  NavMeshBuildSettings settings_;
  std::uint64_t generation_ = 0;
  std::vector<NavMeshAgent*> agents_;  // enabled agents on active objects, in enable order
};
