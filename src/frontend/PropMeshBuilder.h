#pragma once
// Low-poly pieces of the world's dressing merged into one mesh, so a whole batch of props is one
// draw: faceted solids (lumps, blocks, rope tubes) and grass blades. Every vertex carries a shade
// from 0 (dark) to 1 (light) in its texture coordinate, read through a two-colour ramp texture
// (ShadeRamp), so props of one batch still differ in colour.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

class PropMeshBuilder {
 public:
  // A rough ball of 20 faces: an icosahedron of radius 1, each corner pushed in or out by up to
  // `roughness`, then placed by `m`. Darker underneath, `shade` on top.
  void Lump(const Matrix4x4& m, std::uint32_t seed, float roughness, float shade);
  // The box -0.5..0.5 placed by `m`, all of one shade.
  void Block(const Matrix4x4& m, float shade);
  // `blades` thin leaning blades from a point, `height` tall, dark at the root and light at the tip.
  void Tuft(const Vector3& root, std::uint32_t seed, int blades, float height, float spread);
  // A rope of square section along `points`.
  void Tube(const std::vector<Vector3>& points, float radius, float shade);

  bool empty() const { return triangles_.empty(); }
  MeshPtr Build(std::string name) const;

 private:
  void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, float shadeA, float shadeB, float shadeC);
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float shade);

  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector2> uvs_;
  std::vector<int> triangles_;
};

// The texture the shades are read through: `dark` at shade 0 blending to `light` at shade 1.
TexturePtr ShadeRamp(const Color& dark, const Color& light, std::string name);
