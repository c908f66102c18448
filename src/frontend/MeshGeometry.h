#pragma once
// Triangles for a renderer's mesh, built on the CPU: the primitive shapes of Mesh.h at the sizes
// it states, or a custom mesh: smooth and indexed as given when it has normals (with its texture
// coordinates and skin weights), else with flat normals. Positions are in object space (world units).
// Texture coordinates run 0..1 across each face (sphere, capsule and cylinder wrap once around).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Vector4 bones{0};    // indices into the draw's bone palette, as floats
  Vector4 weights{0};  // all 0 on meshes that are not skinned
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// Round shapes use this many segments around their axis.
inline constexpr int kRoundSegments = 24;

MeshGeometry BuildMeshGeometry(const Mesh& mesh);
