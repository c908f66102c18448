#pragma once
// What a renderer draws: a primitive shape the window builds itself, or custom triangles.
// Primitives are centred on the object's origin and sized by `size` in world units: a box
// size.x by size.y by size.z; a sphere of diameter size.x; a capsule and a cylinder of diameter
// size.x and height size.y standing on Y; a plane size.x by size.z facing +Y; a wedge (ramp)
// with the box's extent, rising from -Z (height 0) to +Z (height size.y).
// Meshes are shared assets, held by shared pointer.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/AssetId.h"

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Wedge, Custom };

class Mesh {
 public:
  AssetId id;
  std::string name;
  MeshKind kind = MeshKind::Box;
  Vector3 size{1, 1, 1};
  // Custom only: positions in object space and three indices per triangle (counter-clockwise
  // seen from outside).
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // Optional, one per vertex: with normals the mesh is drawn smooth and indexed as given, else
  // with flat normals per triangle. uvs default to 0,0.
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  // Skinning, one per vertex when present: up to four bone indices (into the renderer's bones) and
  // their weights; bindposes holds each bone's inverse rest matrix in mesh space.
  std::vector<std::array<std::uint8_t, 4>> boneIndices;
  std::vector<Vector4> boneWeights;
  std::vector<Matrix4x4> bindposes;

  bool skinned() const { return !boneWeights.empty() && boneWeights.size() == vertices.size(); }

  static std::shared_ptr<Mesh> Primitive(MeshKind kind, Vector3 size = {1, 1, 1}, std::string name = {}) {
    auto m = std::make_shared<Mesh>();
    m->kind = kind;
    m->size = size;
    m->name = std::move(name);
    return m;
  }
  static std::shared_ptr<Mesh> Triangles(std::vector<Vector3> vertices, std::vector<int> triangles,
                                         std::string name = {}) {
    auto m = std::make_shared<Mesh>();
    m->kind = MeshKind::Custom;
    m->vertices = std::move(vertices);
    m->triangles = std::move(triangles);
    m->name = std::move(name);
    return m;
  }
};

using MeshPtr = std::shared_ptr<Mesh>;
