/*
 * Collects triangles from several shapes in shared arrays and hands them over as one mesh. Each
 * shape method computes its corners in final space and passes them to Triangle, directly or
 * through Quad; Triangle alone appends to the arrays, which keeps positions, normals and texture
 * coordinates aligned by index. Corners are not shared between triangles, so each face has its own
 * flat normal. The shade stored as a texture coordinate only gives the intended colour with a
 * texture laid out as ShadeRamp does it.
 */
#include "frontend/PropMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/SeededRandom.h"

namespace {
// A ramp texture of two texels: shade s is read at u = 0.25 + 0.5 s, from the first texel's
// centre to the second's, so linear filtering blends the two colours.
Vector2 ShadeUv(float shade) { return {0.25f + 0.5f * std::clamp(shade, 0.f, 1.f), 0.5f}; }

constexpr float kGolden = 1.6180340f;
const std::array<Vector3, 12> kIcosahedron = {
    Vector3(-1, kGolden, 0), Vector3(1, kGolden, 0), Vector3(-1, -kGolden, 0), Vector3(1, -kGolden, 0),
    Vector3(0, -1, kGolden), Vector3(0, 1, kGolden), Vector3(0, -1, -kGolden), Vector3(0, 1, -kGolden),
    Vector3(kGolden, 0, -1), Vector3(kGolden, 0, 1), Vector3(-kGolden, 0, -1), Vector3(-kGolden, 0, 1)};
// Counter-clockwise seen from outside.
const std::array<std::array<int, 3>, 20> kIcosahedronFaces = {
    {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
     {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
     {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};

// The fourth component of 1 makes the matrix's translation apply to the point.
Vector3 At(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }
}  // namespace

// Takes the normal from the corners after placement, so stretched matrices need no separate normal
// transform. The corner order decides which way it faces: counter-clockwise seen from the front.
void PropMeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, float shadeA, float shadeB,
                               float shadeC) {
  const Vector3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  // The cross product's length is twice the area; a collapsed triangle has no direction to
  // normalise and is dropped before anything is appended.
  if (length < 1e-9f) return;
  const Vector3 n = cross / length;
  const auto first = static_cast<int>(vertices_.size());
  for (const auto& [p, s] : {std::pair{a, shadeA}, std::pair{b, shadeB}, std::pair{c, shadeC}}) {
    vertices_.push_back(p);
    normals_.push_back(n);
    uvs_.push_back(ShadeUv(s));
  }
  triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
}

// Splits along the diagonal from a to c, so the corners must go round the outline in order,
// counter-clockwise from the visible side.
void PropMeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float shade) {
  Triangle(a, b, c, shade, shade, shade);
  Triangle(a, c, d, shade, shade, shade);
}

void PropMeshBuilder::Lump(const Matrix4x4& m, std::uint32_t seed, float roughness, float shade) {
  SeededRandom random(seed);
  std::array<Vector3, 12> corners;
  // The table's corners lie sqrt(1 + 1.618²) = 1.902 from the centre; this brings them to radius
  // 1.
  const float scale = 1 / std::sqrt(1 + kGolden * kGolden);
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = kIcosahedron[i] * scale * (1 + roughness * (random.Unit() * 2 - 1));
  // Uses the height before placement, so the dark side turns with the lump: the factor is 0.55 at
  // y = -1, 0.775 at 0 and 1 at y = 1.
  auto shadeOf = [&](const Vector3& p) { return shade * (0.55f + 0.45f * std::clamp(p.y * 0.5f + 0.5f, 0.f, 1.f)); };
  for (const auto& f : kIcosahedronFaces) {
    const Vector3 &a = corners[static_cast<std::size_t>(f[0])], &b = corners[static_cast<std::size_t>(f[1])],
                  &c = corners[static_cast<std::size_t>(f[2])];
    Triangle(At(m, a), At(m, b), At(m, c), shadeOf(a), shadeOf(b), shadeOf(c));
  }
}

void PropMeshBuilder::Block(const Matrix4x4& m, float shade) {
  Vector3 p[8];
  for (int i = 0; i < 8; ++i)
    p[i] = At(m, Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f));
  // Each face counter-clockwise from outside: -x, +x, -y, +y, -z, +z.
  Quad(p[0], p[4], p[6], p[2], shade * 0.9f);
  Quad(p[1], p[3], p[7], p[5], shade * 0.9f);
  Quad(p[0], p[1], p[5], p[4], shade * 0.7f);
  Quad(p[2], p[6], p[7], p[3], shade);
  Quad(p[0], p[2], p[3], p[1], shade * 0.85f);
  Quad(p[4], p[5], p[7], p[6], shade * 0.85f);
}

void PropMeshBuilder::Tuft(const Vector3& root, std::uint32_t seed, int blades, float height, float spread) {
  SeededRandom random(seed);
  for (int i = 0; i < blades; ++i) {
    // Gives each blade its own sector and moves it by up to 0.6 of one: with 5 blades, sectors are
    // 72 degrees and the shift is below or at 43.2. This spreads the blades without an even
    // pattern.
    const float angle = (static_cast<float>(i) + random.Unit() * 0.6f) * 2 * Mathf::PI / static_cast<float>(blades);
    const Vector3 out(std::cos(angle), 0, std::sin(angle));
    const Vector3 side(-out.z, 0, out.x);
    // The width is applied to both sides of the base, so a blade is 0.07 to 0.11 across at the
    // root.
    const float h = height * random.Range(0.6f, 1.f), width = 0.035f + 0.02f * random.Unit();
    const Vector3 base = root + out * (spread * 0.25f * random.Unit());
    const Vector3 tip = base + out * (spread * random.Range(0.5f, 1.f)) + Vector3(0, h, 0);
    // Wound so the blade's face leans up towards the sky, whichever way it bends.
    Triangle(base + side * width, tip, base - side * width, 0, 1, 0);
  }
}

void PropMeshBuilder::Tube(const std::vector<Vector3>& points, float radius, float shade) {
  // Writing i + 1 < size avoids unsigned underflow on an empty list; fewer than two points draw
  // nothing. Each segment is a separate open prism without end caps.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 a = points[i], b = points[i + 1];
    const Vector3 along = Vec3::Normalized(b - a);
    // A nearly vertical segment is almost parallel to up, which would make the cross product
    // vanish, so right serves as the reference there.
    const Vector3 side = Vec3::Normalized(glm::cross(along, std::abs(along.y) > 0.9f ? Vec3::right : Vec3::up));
    const Vector3 up = glm::cross(side, along);
    const Vector3 ring[4] = {side * radius, up * radius, -side * radius, -up * radius};
    for (int k = 0; k < 4; ++k) {
      const Vector3 r0 = ring[k], r1 = ring[(k + 1) % 4];
      Quad(a + r0, b + r0, b + r1, a + r1, shade * (k == 1 ? 1.f : 0.8f));
    }
  }
}

// Copies the arrays and leaves the builder unchanged, so it can be added to and built again.
MeshPtr PropMeshBuilder::Build(std::string name) const {
  MeshPtr mesh = Mesh::Triangles(vertices_, triangles_, std::move(name));
  mesh->normals = normals_;
  mesh->uvs = uvs_;
  return mesh;
}

TexturePtr ShadeRamp(const Color& dark, const Color& light, std::string name) {
  TexturePtr ramp = Texture::Create(std::move(name), TexturePattern::Stripes, dark, light);
  ramp->width = 2;
  ramp->height = 1;
  // Two cells over two texels make the first dark and the second light, with centres at u = 0.25
  // and 0.75, the ends of ShadeUv's range.
  ramp->repeats = 2;
  return ramp;
}
