#pragma once
// Draws a DrawList with OpenGL 3.3 core into the bound framebuffer: a sky dome gradient, a sun
// shadow map (when the quality level has shadows) read with filtered depth comparisons, lit meshes with their textures,
// see-through meshes back to front, particles, and outlines on top (a stencil mask of the outlined objects, then the
// same meshes pushed out along their normals by the outline width in pixels, drawn where the mask is not, through
// walls). Needs a current GL context.
#include <array>
#include <memory>

#include "frontend/DrawList.h"
#include "frontend/GlProgram.h"
#include "frontend/GpuCache.h"
#include "frontend/RenderScale.h"

class WorldRenderer {
 public:
  static constexpr float kShadowDistance = 40;  // units ahead of the camera that receive shadows

  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // `viewport` is the size of the bound framebuffer; `shadowMapSize` the sun's shadow map's texels
  // a side, 0 for no shadows; `fineDetail` draws the arena's surfaces with all their detail.
  void Draw(const DrawList& list, PixelSize viewport, int shadowMapSize, bool fineDetail = true);

  // The sun's view and projection that holds the camera's view out to kShadowDistance: an ortho
  // box around the slice's bounding sphere (steady while the camera turns), moved in whole
  // shadow-map texels (steady while it moves). Exposed for tests.
  static Matrix4x4 FitShadow(const CameraView& camera, float aspect, const Vector3& sunDirection, int mapSize);

 private:
  void DrawSky(const DrawList& list, const Matrix4x4& viewProj);
  Matrix4x4 DrawShadowMap(const DrawList& list, float aspect, int mapSize);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list, const Matrix4x4& viewProj,
                  const Matrix4x4& lightViewProj, bool shadows, bool stencilOutlines, bool byProgram);
  void DrawParticles(const DrawList& list, const Matrix4x4& viewProj);
  void DrawOutlines(const DrawList& list, const Matrix4x4& viewProj, PixelSize viewport);

  // The lit program of a surface, theme, shadowing and detail (or the unlit one), compiled when
  // first drawn.
  GlProgram& Lit(WorldSurface surface, WorldTheme theme, bool shadows, bool unlit);
  void UseLit(GlProgram& lit, const DrawList& list, const Matrix4x4& viewProj, const Matrix4x4& lightViewProj);

  static constexpr int kSurfaces = 5, kThemes = 3;
  // [0] unlit, then by detail, surface, theme and shadows.
  std::array<std::unique_ptr<GlProgram>, 1 + 2 * kSurfaces * kThemes * 2> lit_;
  bool fineDetail_ = true;  // this frame's
  GlProgram depth_, outline_, sky_;
  std::vector<const MeshDraw*> order_;  // this pass's draws in the order they are submitted
  GpuCache cache_;
  unsigned shadowFbo_ = 0, shadowTexture_ = 0, emptyVao_ = 0;
  int shadowSize_ = 0;  // texels a side of the allocated map
  std::shared_ptr<Mesh> particleMesh_;
  static constexpr int kDetailNoiseSize = 256;
  unsigned noiseTexture_ = 0;  // the surface detail's noise tile
};
