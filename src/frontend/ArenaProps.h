#pragma once
// The props an arena is dressed with in the window: rocks, bushes, rubble and grass at the foot
// of its walls and obstacles, and grass tufts and pebbles on its open ground. They are drawn only:
// no object, no collider, nothing the navmesh or the match sees. Where they go is fixed by the
// arena's layout alone (its pieces seed the scatter), and they keep clear of drop zones, banana
// spots, spawn points, jump links, the jail, ramps and bridge ends. Next to walls they stay below
// a monkey's shoulder, on open ground below its knee.
#include <cstdint>
#include <vector>

#include "frontend/WorldSurface.h"
#include "platform/camera/CameraRig.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

// One drawn arena piece: a box or a ramp with the renderer's placement and extents.
struct ArenaPiece {
  Matrix4x4 model{1};
  Vector3 size{1};
  WorldSurface surface = WorldSurface::Plain;
  bool wedge = false;
  bool bridge = false;
};

// A place no prop may cover, whatever the height: a box round `centre` of `half` extents (Y unused).
struct KeepOut {
  Vector3 centre{0};
  Vector3 half{0};
};

struct ArenaLayout {
  std::vector<ArenaPiece> pieces;
  std::vector<KeepOut> keepOuts;
  WorldTheme theme = WorldTheme::Grass;
  // Grass tufts, pebbles and the bushes' side lumps; without them everything else keeps its place.
  bool smallProps = true;

  void Clear();
  // Differs when anything the props depend on differs.
  std::uint32_t Signature() const;
  // Seeds the scatter: the pieces, keep-outs and theme only, so leaving out the small props moves
  // none of the others.
  std::uint32_t ScatterSeed() const;
};

// One merged mesh of props that share a look.
struct PropBatch {
  MeshPtr mesh;
  TexturePtr shade;  // the ramp its vertices' shades are read through
  WorldSurface surface = WorldSurface::Plain;
  bool castShadows = true;
};

inline constexpr float kWallPropHeight = 0.95f;  // at most, at the foot of a wall
inline constexpr float kOpenPropHeight = 0.4f;   // at most, out on open ground

// With `blockers`, also the spheres round the bushes, rocks and rubble, which a camera framing a
// monkey should not look through (grass and pebbles are left out).
std::vector<PropBatch> ScatterProps(const ArenaLayout& layout, std::vector<SightBlocker>* blockers = nullptr);
