#pragma once
// Triangles for a renderer's mesh, built on the CPU: the primitive shapes of Mesh.h at the sizes
// it states, or a custom mesh with flat normals. Positions are in object space (world units).
// Texture coordinates run 0..1 across each face (sphere, capsule and cylinder wrap once around).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// Round shapes use this many segments around their axis.
inline constexpr int kRoundSegments = 24;

MeshGeometry BuildMeshGeometry(const Mesh& mesh);
