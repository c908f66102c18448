#pragma once
// Draws a DrawList with OpenGL 3.3 core into the bound framebuffer: a sky gradient, a sun shadow
// map (when the quality level has shadows), lit meshes with their textures, see-through meshes
// back to front, particles, and outlines on top (a stencil mask of the outlined objects, then
// the same meshes pushed out along their normals by the outline width in pixels, drawn where
// the mask is not, through walls). Needs a current GL context.
#include <memory>

#include "frontend/DrawList.h"
#include "frontend/GlProgram.h"
#include "frontend/GpuCache.h"
#include "frontend/RenderScale.h"

class WorldRenderer {
 public:
  static constexpr int kShadowMapSize = 2048;
  static constexpr float kShadowRadius = 35;  // units around the camera's focus that cast shadows

  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // `viewport` is the size of the bound framebuffer.
  void Draw(const DrawList& list, PixelSize viewport, bool shadows);

 private:
  void DrawSky(const DrawList& list, const Matrix4x4& viewProj);
  Matrix4x4 DrawShadowMap(const DrawList& list);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list, const Matrix4x4& viewProj,
                  const Matrix4x4& lightViewProj, bool shadows, bool stencilOutlines);
  void DrawParticles(const DrawList& list, const Matrix4x4& viewProj);
  void DrawOutlines(const DrawList& list, const Matrix4x4& viewProj, PixelSize viewport);

  GlProgram lit_, depth_, outline_, sky_;
  GpuCache cache_;
  unsigned shadowFbo_ = 0, shadowTexture_ = 0, emptyVao_ = 0;
  std::shared_ptr<Mesh> particleMesh_;
};
