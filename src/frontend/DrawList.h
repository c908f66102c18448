#pragma once
// What one frame of the world draws, gathered from the engine's objects on the CPU, before any
// GL call: every active, enabled renderer with a mesh (opaque first, then see-through ones), the
// outlines, the live particles and the lighting. The renderer submits the lists as they stand.
//
// See-through: a material whose colour alpha is below 1 (drop zones), and every renderer under
// an object marked RenderRole::SeeThrough (the jail), drawn at kJailAlpha so the pen's roof never hides who is inside.
#include <string>
#include <vector>

#include "frontend/WorldDressing.h"
#include "frontend/WorldSurface.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class Camera;

inline constexpr float kJailAlpha = 0.35f;

struct MeshDraw {
  Matrix4x4 model{1};
  const Mesh* mesh = nullptr;
  Color color;
  const Texture* texture = nullptr;  // the material's main texture, or none
  Vector2 textureOffset{0};
  Vector2 textureScale{1};
  bool castShadows = true;
  WorldSurface surface = WorldSurface::Plain;
  bool glow = false;  // see-through objects glow a little, so drop points read at a distance
  // Outline of the nearest enabled Outline on this object or an ancestor.
  bool outlined = false;
  Color outlineColor;
  float outlineWidth = 0;  // pixels
  // A skinned mesh bent by its bones: kBonePaletteSize matrices at most, from bonesOffset in the
  // list's bone palette, each taking the mesh from its rest pose to its current one in the
  // renderer's space. -1: drawn rigidly.
  int bonesOffset = -1;
  int boneCount = 0;
  // The nearest SeeThrough's opacity on this object or an ancestor: below 1 a screen-door pattern
  // drops that share of the pixels; a draw at about 0 is left out.
  float opacity = 1;
};

inline constexpr int kBonePaletteSize = 48;  // 192 of the 256 uniform vectors GLES 3 promises

struct ParticleDraw {
  Vector3 position;
  float size;  // world units
  Color color;
};

struct SceneLighting {
  Color sky{0.55f, 0.75f, 0.95f};
  Color ground{0.45f, 0.55f, 0.35f};
  WorldTheme theme = WorldTheme::Grass;
  Vector3 sunDirection = Vec3::Normalized(Vector3(-0.4f, -1.f, 0.3f));  // the way the light travels
};

struct CameraView {
  Vector3 position{0, 2, -10};
  Quaternion rotation = Quat::identity;
  float fieldOfView = 60, nearClip = 0.3f, farClip = 1000;
  bool dynamicResolution = false;
  // Right-handed GL view and projection for this view (the game's +Z forward becomes -Z).
  Matrix4x4 View() const;
  Matrix4x4 Projection(float aspect) const;
};

// Leafy puffs drawn round the top of every climbable box marked RenderRole::Trunk, merged into one
// draw: draws only, with no object and no collider, and an open top so a monkey up there stays in
// sight.
inline constexpr int kCrownPuffs = 5;

struct DrawList {
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // back to front from the camera
  std::vector<ParticleDraw> particles;
  std::vector<Matrix4x4> bonePalette;
  CameraView camera;
  bool hasCamera = false;
  SceneLighting lighting;
  bool hasOutlines = false;
  WorldDressing dressing;  // kept across frames; Clear leaves it

  void Clear();
};

// The main camera's view, when there is one.
bool MainCameraView(CameraView& view);
// Fills `list` from the current engine's objects; `lighting` is passed through. Arena pieces are
// gathered into the dressing's layout, its props drawn, and a box whose material's hint is
// SurfaceHint::RopeBridge is drawn as a rope bridge instead; the keep-outs come from RenderHint
// marks.
void CollectDrawList(DrawList& list, const SceneLighting& lighting);
// Where particle `index` of a burst is `time` seconds after it left `origin`; fixed per burst so
// a frame redraws the same particles. Exposed for tests.
Vector3 ParticlePosition(const Vector3& origin, unsigned burstSeed, int index, float speed, float gravity, float time);
