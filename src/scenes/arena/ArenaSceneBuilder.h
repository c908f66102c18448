#pragma once
// Makes the objects of an arena scene "Environment_<n>" from its data file, and gives the
// navigation the navmesh of its solid geometry: the stored bake assets/navmesh/<scene>.navmesh
// when it matches, a fresh bake otherwise. What it makes, all under one root named after the
// scene:
//   Geometry/<piece>    static colliders: BoxCollider, or MeshCollider for wedges; layer
//                       Layer::Ground, Layer::Wall (climbable) or Layer::Default (obstacles)
//   Jail                at the jail point; its walls and roof as Default-layer boxes
//   SpawnPoints/SpawnPoint_<i>   on the floor, turned to the file's yaw
//   Bananas/Banana_<i>  Layer::Banana, a trigger sphere kBananaRadius, kBananaLift above the floor
//   DropZones/DropZone_<i>       Layer::DropZone, a trigger box at the centre of the zone (it
//                       stands on the floor); inactive, since a drop point stays hidden until its
//                       banana is picked up
// Pieces, bananas and drop zones carry a MeshRenderer coloured from the arena's palette.
//   StartCutscene       inactive, the slot for the opening cut-scene over `arena.cameraPath`
//   JumpStart_<i>, JumpTarget_<i>  the two ends of each jump link
//   SceneSetupController  empty: the match puts the arena's set-up component here
// The match reads all of these from ArenaRefs rather than by name.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/arena/ArenaData.h"

inline constexpr float kBananaRadius = 0.4f;  // units
inline constexpr float kBananaLift = 0.5f;    // units from the floor to the banana's centre

struct ArenaJumpLink {
  Ref<GameObject> start;   // on the region the jump leaves
  Ref<GameObject> target;  // on the region it lands on: the jump's Target
};

struct ArenaRefs {
  ArenaData arena;  // what the scene was built from: match length, camera path, palette, ...
  Ref<GameObject> root;
  Ref<GameObject> setupHolder;
  std::vector<Ref<Transform>> spawnPoints;  // in file order
  Ref<Transform> jailPoint;
  std::vector<Ref<GameObject>> bananas;  // bananas[i] is delivered into dropZones[i]
  std::vector<Ref<GameObject>> dropZones;
  Ref<GameObject> startCutscene;
  std::vector<ArenaJumpLink> jumpLinks;
  bool navMeshBaked = false;
  std::string error;  // the loader's message when the arena did not build

  bool ok() const { return static_cast<bool>(root); }
};

// Loads arena `index` and builds its scene in the current engine. A file that does not load
// logs its error and builds nothing: the result is not ok(), carries the error, and the scene
// stays empty.
ArenaRefs BuildArenaScene(int index);
// Builds already loaded data under a root called `rootName`.
ArenaRefs BuildArenaScene(const ArenaData& arena, const std::string& rootName);
