#pragma once
// How a navmesh is baked: the agent it is made for and the voxel grid it is made on.
// The defaults fit the monkeys (radius 0.4, height 1.5). On a 60 x 60 arena the default grid is
// 300 x 300 columns and bakes in about 40 ms; finer cells follow walls more closely and bake
// slower (the cost grows with the square of 1 / cellSize). The mesh follows the floor to within
// one cellHeight (it lies up to that much above it). Recast's ledge filter also drops slopes
// steeper than atan(agentMaxClimb / (2 cellSize)), 45 degrees with the defaults, so a larger
// agentMaxSlope needs a larger climb or finer cells.

struct NavMeshBuildSettings {
  float agentRadius = 0.4f;    // units: the mesh keeps this far from walls and edges
  float agentHeight = 1.5f;    // units: lower headroom is not walkable
  float agentMaxClimb = 0.4f;  // units: steps up to this height are walked over
  float agentMaxSlope = 45.f;  // degrees from horizontal: steeper triangles are not walkable
  float cellSize = 0.2f;       // units across one voxel column (radius / 2 .. radius / 3)
  float cellHeight = 0.1f;     // units per voxel vertically
  float minRegionArea = 1.f;   // square units: walkable islands smaller than this are dropped
};
