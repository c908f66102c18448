#pragma once
// One arena as its data file describes it: plain values, no engine objects. ArenaLoader fills it
// from assets/arenas/Environment_<n>.json and checks every field; ArenaSceneBuilder turns it into
// the arena scene. Units: world units (+Y up), degrees, seconds.
#include <string>
#include <vector>

#include "platform/core/Math.h"

// What a surface is for. Ground is walked on (and baked into the navmesh); a climbable wall is
// where a monkey can hang; an obstacle only blocks. All three block movement and the navmesh.
enum class SurfaceKind { Ground, ClimbableWall, Obstacle };

enum class ShapeKind {
  Box,
  // A ramp: a box cut along its diagonal. Its slope climbs along local +Z, from the bottom face
  // at local -Z up to the full height at local +Z; the back face (+Z) and the sides are vertical.
  Wedge,
};

// How a piece is dressed in the window. The collider is the piece's shape whatever the dress.
enum class PieceDress {
  Plain,
  // A plank walkway hung from ropes between posts, drawn over the top of the box.
  RopeBridge,
};

struct GeometryPiece {
  std::string name;
  ShapeKind shape = ShapeKind::Box;
  SurfaceKind surface = SurfaceKind::Ground;
  Vector3 position{0};  // centre of the shape's bounding box
  Vector3 size{1};      // full extents along the local axes, all > 0
  Vector3 rotation{0};  // Euler degrees, as Quat::Euler reads them
  PieceDress dress = PieceDress::Plain;
};

struct SpawnPoint {
  Vector3 position{0};  // on the floor
  float yaw = 0;        // degrees; 0 faces +Z
};

// A covered pen around the jail point: four walls and a roof, so no character walks or jumps in
// or out and a hunter outside never comes within reach of a runner inside.
struct JailData {
  Vector3 point{0};      // on the floor, at the centre of the pen
  Vector2 innerSize{4};  // free floor inside the walls, along X and Z
  float wallThickness = 1;
  float wallHeight = 4;  // from the floor to the underside of the roof
};

struct DropZoneData {
  Vector3 position{0};  // on the floor, at the centre of the zone
  Vector3 size{3, 2, 3};
};

struct BananaData {
  Vector3 position{0};  // on the floor where the banana lies
  DropZoneData dropZone;
};

struct CameraKeyframe {
  float time = 0;  // seconds from the start of the opening cut-scene
  Vector3 position{0};
  Vector3 lookAt{0};
};

// A pair of navmesh points, each on its own region, that only a jump joins.
struct JumpLink {
  Vector3 from{0};
  Vector3 to{0};
};

struct ArenaPalette {
  Color sky;
  Color ground;
  Color wall;
};

struct ArenaData {
  std::string name;     // shown on the arena selection screen
  int matchLength = 0;  // whole seconds, 90..180
  ArenaPalette palette;
  Vector3 lightDirection{0, -1, 0};  // normalised, the direction the light travels
  std::vector<GeometryPiece> geometry;
  std::vector<SpawnPoint> spawnPoints;  // at least eight
  JailData jail;
  std::vector<BananaData> bananas;         // four to six
  std::vector<CameraKeyframe> cameraPath;  // three to six keyframes, from 0 s, over 3..5 s
  std::vector<JumpLink> jumpLinks;         // may be empty
};
