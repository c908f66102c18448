/*
 * Turns an arena's pieces into a few merged meshes of rocks, bushes, grass and pebbles, the same
 * ones for the same layout. ScatterProps hashes the layout into a seed, and one random stream from
 * it drives the scatter, so the order of the draws is part of the result. A first pass walks the
 * feet of walls and obstacles, a second sprinkles the ground tops; a candidate spot must have
 * ground under it and pass the blocking test. The props gather in one mesh builder per look, and
 * the larger ones also leave spheres for the camera.
 */
#include "frontend/ArenaProps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "frontend/PropMeshBuilder.h"
#include "frontend/SeededRandom.h"

void ArenaLayout::Clear() {
  pieces.clear();
  keepOuts.clear();
}

namespace {
// FNV-1a over the bytes of plain values.
class Fnv {
 public:
  template <class T>
  void Add(const T& value) {
    // Folds in the value's raw bytes, so a type with padding must not be passed: stray bytes would
    // give equal values different hashes.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 16777619u;
  }
  std::uint32_t value() const { return hash_; }

 private:
  std::uint32_t hash_ = 2166136261u;
};
}  // namespace

std::uint32_t ArenaLayout::Signature() const {
  Fnv h;
  h.Add(ScatterSeed());
  h.Add(smallProps);
  return h.value();
}

std::uint32_t ArenaLayout::ScatterSeed() const {
  Fnv h;
  h.Add(theme);
  // The fields go in one by one because the structs may hold padding. The order of the pieces
  // counts too: the same boxes listed differently seed another scatter.
  for (const ArenaPiece& p : pieces) {
    h.Add(p.model);
    h.Add(p.size);
    h.Add(p.surface);
    h.Add(p.wedge);
    h.Add(p.bridge);
  }
  for (const KeepOut& k : keepOuts) {
    h.Add(k.centre);
    h.Add(k.half);
  }
  return h.value();
}

namespace {
constexpr float kRampMargin = 1.f;     // ramps are paths: nothing tall by their sides or foot
constexpr float kBridgeMargin = 1.5f;  // nor at a bridge's ends
constexpr int kMaxOpenPropsPerPiece = 400;
// How far a prop's triangles reach from where it stands: a wall prop in its radii (a bush's side
// lumps), an open-ground one in units (a cluster of tufts or pebbles).
constexpr float kWallPropReach = 1.8f, kOpenPropReach = 0.65f;

// An upright piece as the scatter sees it.
struct Solid {
  // Points into the layout's own vector, so pieces must not be added or cleared while a Scatter
  // lives.
  const ArenaPiece* piece;
  Matrix4x4 toLocal;
  Vector3 half;
  float bottom, top;

  // Tests the footprint in the piece's own axes, so a box turned about the vertical still matches
  // at its edges. Height is ignored; callers that care compare top and bottom.
  bool Covers(const Vector3& p, float margin) const {
    const Vector3 local(toLocal * Vector4(p, 1));
    return std::abs(local.x) <= half.x + margin && std::abs(local.z) <= half.z + margin;
  }
};

struct Looks {
  Color rockDark, rockLight, leafDark, leafLight, grassDark, grassLight;
};

Looks LooksOf(WorldTheme theme) {
  switch (theme) {
    case WorldTheme::Grass:
      return {{0.2f, 0.21f, 0.18f},  {0.56f, 0.54f, 0.47f}, {0.07f, 0.19f, 0.05f},
              {0.32f, 0.56f, 0.18f}, {0.1f, 0.26f, 0.07f},  {0.5f, 0.74f, 0.26f}};
    case WorldTheme::Sand:
      return {{0.48f, 0.38f, 0.26f}, {0.88f, 0.76f, 0.56f}, {0.3f, 0.27f, 0.11f},
              {0.64f, 0.6f, 0.3f},   {0.44f, 0.37f, 0.19f}, {0.88f, 0.8f, 0.48f}};
    case WorldTheme::Stone:
      break;
  }
  return {{0.28f, 0.27f, 0.26f}, {0.64f, 0.61f, 0.57f}, {0.12f, 0.2f, 0.09f},
          {0.38f, 0.47f, 0.24f}, {0.19f, 0.25f, 0.11f}, {0.56f, 0.62f, 0.33f}};
}

class Scatter {
 public:
  explicit Scatter(const ArenaLayout& layout) : layout_(layout), random_(layout.ScatterSeed()) {
    // The second column is the piece's up axis; a height under 0.99 of its length means a tilt
    // past about 8 degrees. Such a piece never enters solids_, so it neither carries props nor
    // blocks them.
    for (const ArenaPiece& p : layout.pieces) {
      // Props sit on level ground only: a tilted piece is left bare.
      if (Vector3(p.model[1]).y < 0.99f * glm::length(Vector3(p.model[1]))) continue;
      const Vector3 centre(p.model[3]);
      solids_.push_back(
          {&p, glm::inverse(p.model), p.size * 0.5f, centre.y - p.size.y * 0.5f, centre.y + p.size.y * 0.5f});
    }
  }

  const std::vector<SightBlocker>& blockers() const { return blockers_; }

  // Call it once, and before reading blockers(), which it fills by appending. Wall props come
  // first, so a change in that pass also shifts the draws of the ground pass.
  std::vector<PropBatch> Run() {
    for (const Solid& s : solids_)
      if (!s.piece->wedge && !s.piece->bridge &&
          (s.piece->surface == WorldSurface::Climbable || s.piece->surface == WorldSurface::Obstacle))
        AlongFoot(s);
    for (const Solid& s : solids_)
      if (!s.piece->wedge && !s.piece->bridge && s.piece->surface == WorldSurface::Ground) OnTop(s);
    const Looks looks = LooksOf(layout_.theme);
    std::vector<PropBatch> batches;
    auto add = [&](const PropMeshBuilder& b, const char* name, const Color& dark, const Color& light,
                   WorldSurface surface, bool shadows) {
      if (!b.empty()) batches.push_back({b.Build(name), ShadeRamp(dark, light, name), surface, shadows});
    };
    add(rocks_, "PropRocks", looks.rockDark, looks.rockLight, WorldSurface::Plain, true);
    add(leaves_, "PropBushes", looks.leafDark, looks.leafLight, WorldSurface::Foliage, true);
    add(grass_, "PropGrass", looks.grassDark, looks.grassLight, WorldSurface::Plain, false);
    return batches;
  }

 private:
  // The highest level ground top under (x, z) no higher than `below`.
  std::optional<float> GroundAt(const Vector3& p, float below) const {
    // On a floor at 0 under a platform at 2, a `below` of 1.7 finds the floor and one of 5 the
    // platform. Empty means no ground low enough there.
    std::optional<float> best;
    for (const Solid& s : solids_)
      if (s.piece->surface == WorldSurface::Ground && !s.piece->wedge && !s.piece->bridge && s.top <= below + 1e-3f &&
          s.Covers(p, 0) && (!best || s.top > *best))
        best = s.top;
    return best;
  }

  // Whether a prop reaching `radius` from `p` on ground at `y` would stand in another piece, by a
  // ramp, at a bridge's end or in a kept-out place.
  bool Blocked(const Vector3& p, float y, float radius, const Solid* self) const {
    for (const KeepOut& k : layout_.keepOuts)
      if (std::abs(p.x - k.centre.x) <= k.half.x + radius && std::abs(p.z - k.centre.z) <= k.half.z + radius)
        return true;
    for (const Solid& s : solids_) {
      // A wall prop reaches into the piece it belongs to, which would otherwise reject it every
      // time.
      if (&s == self) continue;
      // A bridge blocks at whatever height it hangs, so the ground beneath it stays bare too.
      if (s.piece->bridge) {
        if (s.Covers(p, radius + kBridgeMargin)) return true;
        continue;
      }
      const float margin = s.piece->wedge ? radius + kRampMargin : radius;
      // Only pieces cutting into the band from 0.05 to 0.6 above the ground count. With y at 0, a
      // floor whose top is 0 doesn't block, nor does a platform whose underside is at 0.6 or more.
      if (s.top > y + 0.05f && s.bottom < y + 0.6f && s.Covers(p, margin)) return true;
    }
    return false;
  }

  void AlongFoot(const Solid& s) {
    for (int axis : {0, 2})
      for (float sign : {-1.f, 1.f}) {
        const int along = 2 - axis;
        const float length = 2 * s.half[along];
        if (length < 0.5f) continue;  // the end of a thin wall
        // A side 4 long starts between -1.9 and -1.2 and stops short of 1.9, in steps of 0.6 to
        // 1.6.
        for (float t = -length * 0.5f + random_.Range(0.1f, 0.8f); t < length * 0.5f - 0.1f;
             t += random_.Range(0.6f, 1.6f)) {
          const float radius = random_.Range(0.25f, 0.5f);
          Vector3 local(0, -s.half.y, 0);
          local[axis] = sign * (s.half[axis] + radius * 0.6f + random_.Range(0.f, 0.15f));
          local[along] = t;
          const Vector3 p(s.piece->model * Vector4(local, 1));
          // The ground must lie at least 0.3 under the piece's top, so a low kerb gets no props.
          // The next line drops spots more than 0.35 below its bottom, where the piece hangs in
          // the air.
          const std::optional<float> y = GroundAt(p, s.top - 0.3f);
          if (!y || *y < s.bottom - 0.35f || Blocked(p, *y, radius * kWallPropReach, &s)) continue;
          WallProp(Vector3(p.x, *y, p.z), radius);
        }
      }
  }

  void OnTop(const Solid& s) {
    const float density = layout_.theme == WorldTheme::Grass ? 0.1f : 0.05f;
    // The product is the top's area: 20 by 20 on grass gives 400 * 0.1 = 40 tries. A failed try is
    // not repeated, so fewer props may stand.
    const int count = std::min(kMaxOpenPropsPerPiece, static_cast<int>(4 * s.half.x * s.half.z * density));
    for (int i = 0; i < count; ++i) {
      // Points keep 0.3 inside the edges; on a piece narrower than 0.6 the max brings the range to
      // zero and they fall on its middle line.
      const Vector3 local(random_.Range(-1.f, 1.f) * std::max(s.half.x - 0.3f, 0.f), s.half.y,
                          random_.Range(-1.f, 1.f) * std::max(s.half.z - 0.3f, 0.f));
      const Vector3 p(s.piece->model * Vector4(local, 1));
      const std::optional<float> y = GroundAt(p, 1e9f);
      // Where a higher ground piece covers this point, GroundAt returns that one, and the spot is
      // left to that piece's own turn.
      if (!y || std::abs(*y - s.top) > 1e-3f || Blocked(p, s.top, kOpenPropReach, &s)) continue;
      OpenProp(Vector3(p.x, s.top, p.z));
    }
  }

  Matrix4x4 At(const Vector3& p, const Vector3& scale) {
    return glm::scale(glm::rotate(glm::translate(Matrix4x4(1), p), random_.Range(0.f, 2 * Mathf::PI), Vec3::up), scale);
  }

  // Where a small prop goes: into its batch, or nowhere when the layout leaves the small ones
  // out (the scatter's draws are the same either way, so the other props keep their places).
  PropMeshBuilder& Small(PropMeshBuilder& batch) { return layout_.smallProps ? batch : leftOut_; }

  std::uint32_t Seed() { return static_cast<std::uint32_t>(random_.Unit() * 16777215.f); }

  void Rock(const Vector3& at, float radius) {
    const Vector3 scale(radius, radius * random_.Range(0.5f, 0.8f), radius * random_.Range(0.75f, 1.1f));
    blockers_.push_back({at + Vector3(0, scale.y * 0.3f, 0), radius});
    rocks_.Lump(At(at + Vector3(0, scale.y * 0.3f, 0), scale), Seed(), 0.22f, random_.Range(0.75f, 1.f));
  }

  void Bush(const Vector3& at, float radius) {
    blockers_.push_back({at + Vector3(0, radius * 0.5f, 0), radius * 1.2f});
    const int lumps = 2 + static_cast<int>(random_.Unit() * 2.99f);
    for (int i = 0; i < lumps; ++i) {
      const float r = radius * (i == 0 ? 1.f : random_.Range(0.55f, 0.8f));
      // The first lump sits in the middle at full size and stays even without small props; its
      // angle is drawn but unused. The others sit 0.7 of the radius out at up to 0.8 of its size,
      // about 1.5 radii in all, inside kWallPropReach.
      const float a = random_.Range(0.f, 2 * Mathf::PI);
      const Vector3 off = i == 0 ? Vector3(0) : Vector3(std::cos(a), 0, std::sin(a)) * radius * 0.7f;
      (i == 0 ? leaves_ : Small(leaves_)).Lump(At(at + off + Vector3(0, r * 0.5f, 0), Vector3(r, r * 0.82f, r)), Seed(), 0.18f,
                   random_.Range(0.75f, 1.f));
    }
  }

  void Tufts(const Vector3& at, float radius, int count, float height) {
    for (int i = 0; i < count; ++i) {
      const float a = random_.Range(0.f, 2 * Mathf::PI), d = i == 0 ? 0.f : radius * random_.Range(0.4f, 0.9f);
      Small(grass_).Tuft(at + Vector3(std::cos(a) * d, 0, std::sin(a) * d), Seed(), 5 + static_cast<int>(random_.Unit() * 3),
                  height * random_.Range(0.7f, 1.f), 0.12f);
    }
  }

  void Rubble(const Vector3& at, float radius) {
    blockers_.push_back({at + Vector3(0, radius * 0.3f, 0), radius});
    const int blocks = 1 + static_cast<int>(random_.Unit() * 2.99f);
    for (int i = 0; i < blocks; ++i) {
      const Vector3 size(radius * random_.Range(0.6f, 1.1f), radius * random_.Range(0.4f, 0.75f),
                         radius * random_.Range(0.5f, 0.9f));
      const float a = random_.Range(0.f, 2 * Mathf::PI), d = i == 0 ? 0.f : radius * 0.6f;
      Matrix4x4 m = At(at + Vector3(std::cos(a) * d, size.y * 0.4f, std::sin(a) * d), Vector3(1));
      // The tilt is multiplied in before the size, so the block is stretched first and then leans
      // as a rigid box; the other way round would shear it.
      m = glm::rotate(m, random_.Range(-0.25f, 0.25f), Vec3::right);
      rocks_.Block(glm::scale(m, size), random_.Range(0.7f, 1.f));
    }
  }

  void Pebbles(const Vector3& at, int count, float spread) {
    for (int i = 0; i < count; ++i) {
      const float r = random_.Range(0.05f, 0.13f), a = random_.Range(0.f, 2 * Mathf::PI);
      const float d = i == 0 ? 0.f : spread * random_.Range(0.3f, 1.f);
      Small(rocks_).Lump(At(at + Vector3(std::cos(a) * d, r * 0.15f, std::sin(a) * d), Vector3(r, r * 0.55f, r * 0.8f)),
                  Seed(), 0.25f, random_.Range(0.65f, 1.f));
    }
  }

  void WallProp(const Vector3& at, float radius) {
    // One draw picks the kind and the limits are cumulative: on grass 45% bushes, 30% a rock with
    // a tuft, 25% tufts alone.
    const float pick = random_.Unit();
    switch (layout_.theme) {
      case WorldTheme::Grass:
        if (pick < 0.45f) {
          Bush(at, radius);
        } else if (pick < 0.75f) {
          Rock(at, radius);
          Tufts(at, radius, 1, 0.35f);
        } else {
          Tufts(at, radius, 3, 0.45f);
        }
        break;
      case WorldTheme::Sand:
        if (pick < 0.4f) {
          Rubble(at, radius * 1.2f);
        } else if (pick < 0.65f) {
          Rock(at, radius);
          Pebbles(at, 2, radius * 0.9f);
        } else {
          Tufts(at, radius, 2, 0.4f);
        }
        break;
      case WorldTheme::Stone:
        if (pick < 0.5f) {
          Rock(at, radius * 1.3f);
          Pebbles(at, 3, radius * 0.9f);
        } else if (pick < 0.75f) {
          Tufts(at, radius, 2, 0.35f);
        } else {
          Bush(at, radius * 0.8f);
        }
        break;
    }
  }

  void OpenProp(const Vector3& at) {
    const float pick = random_.Unit();
    const bool grass = layout_.theme == WorldTheme::Grass;
    if (pick < (grass ? 0.9f : 0.45f))
      Tufts(at, 0.2f, 1 + static_cast<int>(random_.Unit() * 2), grass ? 0.32f : 0.26f);
    else
      Pebbles(at, 1 + static_cast<int>(random_.Unit() * 3), 0.45f);
  }

  const ArenaLayout& layout_;
  SeededRandom random_;
  std::vector<Solid> solids_;
  // leftOut_ takes the small props when they are switched off and is never built into a batch.
  PropMeshBuilder rocks_, leaves_, grass_, leftOut_;
  std::vector<SightBlocker> blockers_;  // the bushes, rocks and rubble, each as one sphere
};
}  // namespace

std::vector<PropBatch> ScatterProps(const ArenaLayout& layout, std::vector<SightBlocker>* blockers) {
  Scatter scatter(layout);
  std::vector<PropBatch> batches = scatter.Run();
  // Replaces what the caller's vector held, and must come after Run, which fills the spheres.
  if (blockers) *blockers = scatter.blockers();
  return batches;
}
