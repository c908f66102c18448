#include "scenes/menus/ItemPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {
constexpr int kOutfits = 1, kGlasses = 2;
constexpr Color kTile{0.9f, 0.88f, 0.8f, 1}, kStandIn{0.78f, 0.75f, 0.7f, 1};

struct Hit {
  float t;
  Vector3 normal;
};

// An empty hit loses to a real one, and a tie keeps `a`.
std::optional<Hit> Nearer(std::optional<Hit> a, std::optional<Hit> b) {
  if (!a) return b;
  if (!b) return a;
  return a->t <= b->t ? a : b;
}

// An ellipsoid of radii `r` at the origin.
std::optional<Hit> Ellipsoid(const Vector3& o, const Vector3& d, const Vector3& r) {
  // Dividing by the radii makes the ellipsoid a unit sphere. Origin and direction are scaled
  // alike, so t stays the distance along the original ray and compares with other parts' hits.
  const Vector3 os = o / r, ds = d / r;
  const float a = glm::dot(ds, ds), b = glm::dot(os, ds), c = glm::dot(os, os) - 1;
  const float disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const float t = (-b - std::sqrt(disc)) / a;
  // Only the near root counts, so a ray that starts inside the shape misses it.
  if (t < 0) return std::nullopt;
  return Hit{t, glm::normalize((o + d * t) / (r * r))};
}

// `h` holds half sizes. The ray is cut to the stretch between each pair of faces in turn; it hits
// if some stretch is left. From z -10 heading +z with h.z 0.5, that pair gives 9.5 to 10.5.
std::optional<Hit> Box(const Vector3& o, const Vector3& d, const Vector3& h) {
  float near = -std::numeric_limits<float>::max(), far = std::numeric_limits<float>::max();
  int axis = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces would divide by nearly zero; it either misses outright or is
    // not limited by them.
    if (std::abs(d[i]) < 1e-8f) {
      if (std::abs(o[i]) > h[i]) return std::nullopt;
      continue;
    }
    float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) {
      near = t0;
      axis = i;
    }
    far = std::min(far, t1);
    if (near > far) return std::nullopt;
  }
  if (near < 0) return std::nullopt;
  Vector3 n(0);
  // The last axis to raise `near` is the face entered, and its normal points against the ray.
  n[axis] = d[axis] > 0 ? -1.f : 1.f;
  return Hit{near, n};
}

// An upright elliptic cylinder of radii rx, rz between -hy and hy, capped.
std::optional<Hit> Cylinder(const Vector3& o, const Vector3& d, float rx, float rz, float hy, bool caps) {
  std::optional<Hit> best;
  const float ox = o.x / rx, oz = o.z / rz, dx = d.x / rx, dz = d.z / rz;
  const float a = dx * dx + dz * dz, b = ox * dx + oz * dz, c = ox * ox + oz * oz - 1;
  const float disc = b * b - a * c;
  // With `a` near zero the ray runs along the axis and can only meet the caps.
  if (a > 1e-10f && disc >= 0) {
    const float t = (-b - std::sqrt(disc)) / a;
    const Vector3 p = o + d * t;
    if (t >= 0 && std::abs(p.y) <= hy) best = Hit{t, glm::normalize(Vector3(p.x / (rx * rx), 0, p.z / (rz * rz)))};
  }
  if (caps && std::abs(d.y) > 1e-8f)
    for (float y : {-hy, hy}) {
      const float t = (y - o.y) / d.y;
      const Vector3 p = o + d * t;
      if (t >= 0 && (p.x * p.x) / (rx * rx) + (p.z * p.z) / (rz * rz) <= 1)
        best = Nearer(best, Hit{t, Vector3(0, y > 0 ? 1.f : -1.f, 0)});
    }
  return best;
}

std::optional<Hit> Shape(MeshKind kind, const Vector3& o, const Vector3& d, const Vector3& size) {
  switch (kind) {
    case MeshKind::Sphere:
      return Ellipsoid(o, d, size * 0.5f);
    case MeshKind::Cylinder:
      return Cylinder(o, d, size.x / 2, size.z / 2, size.y / 2, true);
    case MeshKind::Capsule: {
      const float r = size.x / 2, hc = std::max(0.f, size.y / 2 - r);
      std::optional<Hit> best = Cylinder(o, d, r, r, hc, false);
      for (float y : {-hc, hc}) best = Nearer(best, Ellipsoid(o - Vector3(0, y, 0), d, Vector3(r)));
      return best;
    }
    default:
      return Box(o, d, size * 0.5f);
  }
}

// What the item sits on, as a pale shape, and the span and centre the picture shows.
struct Scene {
  std::vector<ItemPart> parts;
  Vector3 centre;
  float span;
};

Scene SceneOf(int category, const CatalogItem& item) {
  Scene s{{}, {0, 0.15f, 0}, 0.8f};
  if (category == kOutfits) {
    s = {{{MeshKind::Capsule, {0.58f, 1.0f, 0.5f}, {0, 0.75f, 0}, kStandIn}}, {0, 0.78f, 0}, 1.35f};
  } else if (category == kGlasses) {
    s = {{{MeshKind::Sphere, Vector3(0.44f), {0, 0.02f, -0.2f}, kStandIn}}, {0, 0, 0}, 0.55f};
  } else {
    s.parts.push_back({MeshKind::Sphere, Vector3(0.44f), {0, 0, 0}, kStandIn});
  }
  s.parts.insert(s.parts.end(), item.parts.begin(), item.parts.end());
  return s;
}

Color Shade(const Color& c, const Vector3& n) {
  const Vector3 light = glm::normalize(Vector3(-0.45f, 0.8f, 0.55f));
  // Faces turned away from the light keep 0.38 of their colour. `n` must be of unit length, or k
  // could pass 1.
  const float k = 0.38f + 0.62f * std::max(0.f, glm::dot(n, light));
  return {c.r * k, c.g * k, c.b * k, 1};
}

// Inside the tile's rounded rectangle (corners a quarter of the side), 0..1 across it.
bool OnTile(float u, float v) {
  const float r = 0.2f;
  // The nearest point of the inner rectangle; only near a corner do both terms count. (0.5, 0.01)
  // is 0.19 away and inside, while (0.01, 0.01) is about 0.27 away and outside.
  const float x = std::clamp(u, r, 1 - r), y = std::clamp(v, r, 1 - r);
  return (u - x) * (u - x) + (v - y) * (v - y) <= r * r;
}
}  // namespace

std::shared_ptr<const SpritePixels> RenderItemPicture(int category, const CatalogItem& item) {
  const Scene scene = SceneOf(category, item);
  // Looking from the front (+Z), turned 25 degrees and 15 degrees down.
  const Quaternion view = Quat::Euler(15, 155, 0);
  const Vector3 forward = view * Vec3::forward, right = view * Vec3::right, up = view * Vec3::up;
  auto picture = std::make_shared<SpritePixels>();
  picture->width = picture->height = kPictureSide;
  picture->rgba.resize(static_cast<size_t>(kPictureSide * kPictureSide * 4));
  constexpr int kRays = 2;  // a side, per texel
  for (int y = 0; y < kPictureSide; ++y)
    for (int x = 0; x < kPictureSide; ++x) {
      Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kRays; ++sy)
        for (int sx = 0; sx < kRays; ++sx) {
          const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kRays) / kPictureSide;
          const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kRays) / kPictureSide;
          if (!OnTile(u, v)) continue;
          // All rays share one direction, so the 10 units back do not change the size; they only
          // have to start the rays in front of every part. v grows downwards, hence 0.5 - v.
          const Vector3 origin =
              scene.centre + right * ((u - 0.5f) * scene.span) + up * ((0.5f - v) * scene.span) - forward * 10.f;
          std::optional<Hit> best;
          Color color = kTile;
          for (const ItemPart& part : scene.parts)
            if (auto hit = Shape(part.shape, origin - part.position, forward, part.size);
                hit && (!best || hit->t < best->t)) {
              best = hit;
              color = Shade(part.color, hit->normal);
            }
          sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + 1};
        }
      const float n = kRays * kRays;
      const size_t at = static_cast<size_t>((y * kPictureSide + x) * 4);
      const float a = sum.a / n;
      auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
      // Colour is averaged over the rays that landed on the tile, not all four, so edge texels do
      // not darken. With one ray of four on it, the colour is whole and alpha is 64.
      picture->rgba[at] = byte(sum.a > 0 ? sum.r / sum.a : 0);
      picture->rgba[at + 1] = byte(sum.a > 0 ? sum.g / sum.a : 0);
      picture->rgba[at + 2] = byte(sum.a > 0 ? sum.b / sum.a : 0);
      picture->rgba[at + 3] = byte(a);
    }
  return picture;
}
