#pragma once
// GPU copies of meshes and textures, made on first use and kept while they are drawn.
// Primitive meshes are shared by shape (kind and size), so every 1x1x1 box is one buffer; custom
// meshes and textures are keyed by their asset's id, which no later asset reuses. An entry not drawn for kEvictFrames
// frames is released, which also retires entries whose asset is gone. Needs a current GL context.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "frontend/ProceduralTexture.h"
#include "frontend/ViewCulling.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  BoundingSphere bounds;  // of its vertices, in mesh space
  std::uint64_t lastUsed = 0;
};

// A mipmapped RGBA texture of `image`, repeating or clamped at its edges; the caller deletes it.
unsigned UploadTexture(const TexelImage& image, bool repeat);

class GpuCache {
 public:
  static constexpr std::uint64_t kEvictFrames = 240;

  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh& MeshFor(const Mesh& mesh);
  // A 1x1 white texture for untextured draws.
  unsigned TextureFor(const Texture* texture);
  void EndFrame();

 private:
  struct GpuTexture {
    unsigned id = 0;
    std::uint64_t lastUsed = 0;
  };
  using ShapeKey = std::tuple<int, float, float, float>;
  std::map<ShapeKey, GpuMesh> shapes_;
  std::unordered_map<std::uint64_t, GpuMesh> custom_;       // by Mesh::id
  std::unordered_map<std::uint64_t, GpuTexture> textures_;  // by Texture::id
  unsigned white_ = 0;
  std::uint64_t frame_ = 0;
};
