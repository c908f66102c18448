/*
 * Fills one vertex list and one index list from a mesh description. BuildMeshGeometry picks a
 * shape function by kind; the primitives and flat custom meshes add their corners through Builder,
 * which returns each new vertex's index for use in triangles. Sphere, Capsule and the side of
 * Cylinder give Revolve a profile to sweep around Y, while Smooth writes to the lists directly.
 * Primitives are centred on the origin and measured from half sizes.
 */
#include "frontend/MeshGeometry.h"

#include <array>

namespace {

class Builder {
 public:
  explicit Builder(MeshGeometry& g) : g_(g) {}

  std::uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv) {
    g_.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(g_.vertices.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { g_.indices.insert(g_.indices.end(), {a, b, c}); }
  // Corners in order around the face; the normal is given.
  void Quad(const std::array<Vector3, 4>& c, Vector3 n) {
    // Four vertices of the face's own, so neighbouring faces can have different normals at a
    // shared corner. The two triangles meet along the diagonal from corner 0 to corner 2.
    auto a = Vertex(c[0], n, {0, 0});
    auto b = Vertex(c[1], n, {1, 0});
    auto d = Vertex(c[2], n, {1, 1});
    auto e = Vertex(c[3], n, {0, 1});
    Triangle(a, b, d);
    Triangle(a, d, e);
  }
  // The corner order sets the normal: it points to the side from which a, b, c run
  // counter-clockwise. The three Vertex calls may run in any order, which is fine because each
  // index travels with its own corner.
  void FlatTriangle(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 n = Vec3::Normalized(glm::cross(b - a, c - a));
    Triangle(Vertex(a, n, {0, 0}), Vertex(b, n, {1, 0}), Vertex(c, n, {0, 1}));
  }

 private:
  MeshGeometry& g_;
};

// The products with h are per component, so each picks out one half extent. For a 2x4x6 box h is
// (1, 2, 3): the +X face is centred at (1, 0, 0) and reaches 2 either way in Y and 3 in Z.
void Box(Builder& b, Vector3 h) {
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      Vector3 n = axes[axis] * side;
      Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      Vector3 c = n * h;
      Vector3 du = u * h, dv = v * h;
      b.Quad({c - du - dv, c + du - dv, c + du + dv, c - du + dv}, n);
    }
}

void Wedge(Builder& b, Vector3 h) {
  // Bottom, back (+Z), the slope and the two side triangles.
  b.Quad({Vector3(-h.x, -h.y, -h.z), Vector3(h.x, -h.y, -h.z), Vector3(h.x, -h.y, h.z), Vector3(-h.x, -h.y, h.z)},
         Vec3::down);
  b.Quad({Vector3(-h.x, -h.y, h.z), Vector3(h.x, -h.y, h.z), Vector3(h.x, h.y, h.z), Vector3(-h.x, h.y, h.z)},
         Vec3::forward);
  // The slope climbs by (0, 2h.y, 2h.z) from the low front edge to the high back edge; swapping
  // the two parts and negating one gives a perpendicular that points up and towards -Z.
  Vector3 slope = Vec3::Normalized(Vector3(0, 2 * h.z, -2 * h.y));
  b.Quad({Vector3(-h.x, -h.y, -h.z), Vector3(h.x, -h.y, -h.z), Vector3(h.x, h.y, h.z), Vector3(-h.x, h.y, h.z)}, slope);
  for (float x : {-h.x, h.x}) b.FlatTriangle({x, -h.y, -h.z}, {x, -h.y, h.z}, {x, h.y, h.z});
}

// A surface of revolution around Y: `ring(t)` gives radius and height for t in 0..1 along the
// profile, `normal(t, dir)` the normal at that ring for the outward direction dir.
template <class Ring, class Normal>
void Revolve(Builder& b, int rings, Ring ring, Normal normal) {
  // Vertex indices of the ring below and the ring being built; each pair of rings is stitched into
  // a band.
  std::vector<std::uint32_t> prev, cur;
  for (int r = 0; r <= rings; ++r) {
    float t = static_cast<float>(r) / static_cast<float>(rings);
    auto [radius, y] = ring(t);
    cur.clear();
    // One vertex more than there are segments: the last sits on the first but has u = 1 instead of
    // 0, so the final strip does not run the texture backwards.
    for (int s = 0; s <= kRoundSegments; ++s) {
      float a = 2 * Mathf::PI * static_cast<float>(s) / kRoundSegments;
      Vector3 dir(std::sin(a), 0, std::cos(a));
      cur.push_back(
          b.Vertex(dir * radius + Vector3(0, y, 0), normal(t, dir), {static_cast<float>(s) / kRoundSegments, t}));
    }
    if (r > 0)
      for (int s = 0; s < kRoundSegments; ++s) {
        auto i = static_cast<size_t>(s);
        // With a profile that runs from bottom to top, both triangles wind counter-clockwise seen
        // from outside. Where a ring's radius is 0, at a pole, one of the two has no area.
        b.Triangle(prev[i], prev[i + 1], cur[i + 1]);
        b.Triangle(prev[i], cur[i + 1], cur[i]);
      }
    std::swap(prev, cur);
  }
}

void Sphere(Builder& b, float radius) {
  Revolve(
      b, kRoundSegments / 2,
      [&](float t) {
        // Latitude from -90 to 90 degrees: t = 0.25 gives -45, a ring of about 0.71 of the radius
        // at 0.71 of the radius below the centre.
        float phi = Mathf::PI * (t - 0.5f);
        return std::pair{std::cos(phi) * radius, std::sin(phi) * radius};
      },
      [](float t, Vector3 dir) {
        float phi = Mathf::PI * (t - 0.5f);
        return dir * std::cos(phi) + Vector3(0, std::sin(phi), 0);
      });
}

void Capsule(Builder& b, float radius, float height) {
  // Half spheres at both ends joined by the side; a capsule shorter than its width is a sphere.
  float straight = std::max(height - 2 * radius, 0.f) * 0.5f;
  // With 24 segments each half sphere has 6 bands and the side adds one, 13 in all. Rings 0 to 6
  // form the lower half; ring 7 repeats ring 6's angle, shifted up. At radius 0.5 and height 2
  // those two rims lie at y = -0.5 and 0.5.
  const int half = kRoundSegments / 4;
  const int rings = 2 * half + 1;
  auto phiAt = [&](float t) {
    // Rounds to get the ring number back from t, since a product just under a whole number would
    // otherwise truncate to the ring below.
    int r = static_cast<int>(std::lround(t * rings));
    int k = r <= half ? r : r - 1;  // both rims of the side share the equator angle
    return std::pair{Mathf::PI * (static_cast<float>(k) / (2 * half) - 0.5f), r <= half ? -straight : straight};
  };
  Revolve(
      b, rings,
      [&](float t) {
        auto [phi, offset] = phiAt(t);
        return std::pair{std::cos(phi) * radius, std::sin(phi) * radius + offset};
      },
      [&](float t, Vector3 dir) {
        float phi = phiAt(t).first;
        return dir * std::cos(phi) + Vector3(0, std::sin(phi), 0);
      });
}

void Cylinder(Builder& b, float radius, float height) {
  float h = height * 0.5f;
  Revolve(
      b, 1,
      [&](float t) {
        return std::pair{radius, -h + t * height};
      },
      [](float, Vector3 dir) { return dir; });
  // The caps get rim vertices of their own because their normals point along Y, not outwards as on
  // the side. Each is a fan around its centre, with `first` holding the previous rim vertex.
  for (float side : {-1.f, 1.f}) {
    Vector3 n(0, side, 0);
    auto centre = b.Vertex({0, side * h, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = 0;
    for (int s = 0; s <= kRoundSegments; ++s) {
      float a = 2 * Mathf::PI * static_cast<float>(s) / kRoundSegments;
      auto v = b.Vertex({std::sin(a) * radius, side * h, std::cos(a) * radius}, n,
                        {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
      if (s > 0) b.Triangle(centre, first, v);
      first = v;
    }
  }
}

// Needs one normal per vertex, which BuildMeshGeometry checks before calling. Vertices are copied
// one for one, so the mesh's indices stay valid unchanged. Texture coordinates of another count
// are ignored and become 0.
void Smooth(MeshGeometry& g, const Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  const bool uvs = mesh.uvs.size() == count, skinned = mesh.skinned() && mesh.boneIndices.size() == count;
  g.vertices.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    MeshVertex v{mesh.vertices[i], mesh.normals[i], uvs ? mesh.uvs[i] : Vector2(0)};
    if (skinned) {
      const auto& idx = mesh.boneIndices[i];
      v.bones = Vector4(idx[0], idx[1], idx[2], idx[3]);
      v.weights = mesh.boneWeights[i];
    }
    g.vertices.push_back(v);
  }
  // Writing the bound as i + 2 leaves out an incomplete last triangle: 7 indices give two
  // triangles.
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int a = mesh.triangles[i], c = mesh.triangles[i + 1], d = mesh.triangles[i + 2];
    const auto n = static_cast<int>(count);
    if (a < 0 || c < 0 || d < 0 || a >= n || c >= n || d >= n) continue;  // a bad index draws nothing
    g.indices.insert(g.indices.end(),
                     {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(d)});
  }
}

// Each triangle gets three new vertices even where corners are shared, which keeps the facets
// flat. Bone weights stay 0 on this path.
void Custom(Builder& b, const Mesh& mesh) {
  const auto count = static_cast<int>(mesh.vertices.size());
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    int a = mesh.triangles[i], c = mesh.triangles[i + 1], d = mesh.triangles[i + 2];
    if (a < 0 || c < 0 || d < 0 || a >= count || c >= count || d >= count) continue;  // a bad index draws nothing
    b.FlatTriangle(mesh.vertices[static_cast<size_t>(a)], mesh.vertices[static_cast<size_t>(c)],
                   mesh.vertices[static_cast<size_t>(d)]);
  }
}

}  // namespace

MeshGeometry BuildMeshGeometry(const Mesh& mesh) {
  MeshGeometry g;
  Builder b(g);
  // Sphere reads only size.x; capsule and cylinder take their width from size.x and their height
  // from size.y. A plane lies at y = 0 whatever its size.y.
  const Vector3 half = mesh.size * 0.5f;
  switch (mesh.kind) {
    case MeshKind::Box:
      Box(b, half);
      break;
    case MeshKind::Wedge:
      Wedge(b, half);
      break;
    case MeshKind::Plane:
      b.Quad({Vector3(-half.x, 0, -half.z), Vector3(half.x, 0, -half.z), Vector3(half.x, 0, half.z),
              Vector3(-half.x, 0, half.z)},
             Vec3::up);
      break;
    case MeshKind::Sphere:
      Sphere(b, half.x);
      break;
    case MeshKind::Capsule:
      Capsule(b, half.x, mesh.size.y);
      break;
    case MeshKind::Cylinder:
      Cylinder(b, half.x, mesh.size.y);
      break;
    case MeshKind::Custom:
      if (!mesh.normals.empty() && mesh.normals.size() == mesh.vertices.size())
        Smooth(g, mesh);
      else
        Custom(b, mesh);
      break;
  }
  return g;
}
