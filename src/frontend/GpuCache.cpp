/*
 * Uploads meshes and textures when they are first asked for and hands out the stored copies
 * afterwards. MeshFor and TextureFor stamp the entry with the current frame number; EndFrame
 * advances that number and frees entries whose stamp is too old. Call EndFrame once per frame,
 * after the draws, since it may delete GL objects.
 */
#include "frontend/GpuCache.h"

#include <cstddef>

#include "frontend/Gl.h"
#include "frontend/MeshGeometry.h"

namespace {
GpuMesh Upload(const MeshGeometry& g) {
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  // The vertex array records the index buffer binding and the attribute pointers, so it is bound
  // before both are set. Each pointer call also captures the buffer then bound to GL_ARRAY_BUFFER,
  // so the vertex buffer has to be bound before those calls.
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)),
               g.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  // Locations 0 to 4 carry position, normal, uv, bones and weights; vertex shaders drawing these
  // meshes must declare their inputs to match.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, bones)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, weights)));
  // Unbound so that a later index buffer binding does not end up recorded in this mesh.
  glBindVertexArray(0);
  m.indexCount = static_cast<int>(g.indices.size());
  std::vector<Vector3> positions;
  positions.reserve(g.vertices.size());
  for (const MeshVertex& v : g.vertices) positions.push_back(v.position);
  m.bounds = BoundsOf(positions);
  return m;
}

void Release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

// An entry last used in frame 10 survives while the counter is at most 250 and is freed when it
// reaches 251, after 240 frames without a draw. `free` runs before the erase because the entry
// holds the only copy of the GL names.
template <class Map, class Free>
void Evict(Map& map, std::uint64_t frame, Free free) {
  for (auto it = map.begin(); it != map.end();)
    if (frame - it->second.lastUsed > GpuCache::kEvictFrames) {
      free(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
}
}  // namespace

unsigned UploadTexture(const TexelImage& image, bool repeat) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// The white texture is kept outside textures_, so eviction never reaches it and its id stays valid
// for the cache's whole life.
GpuCache::GpuCache() { white_ = UploadTexture({1, 1, {255, 255, 255, 255}}, true); }

GpuCache::~GpuCache() {
  for (auto& [k, m] : shapes_) Release(m);
  for (auto& [k, m] : custom_) Release(m);
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_);
}

// The reference stays valid while other meshes are added, since neither map moves its elements,
// but not past the EndFrame that evicts the entry.
const GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
  GpuMesh* entry;
  if (mesh.kind == MeshKind::Custom) {
    auto [it, fresh] = custom_.try_emplace(mesh.id.value());
    if (fresh) it->second = Upload(BuildMeshGeometry(mesh));
    entry = &it->second;
  } else {
    // Sizes are compared exactly, so boxes 1 and 1.001 wide get separate buffers.
    ShapeKey key{static_cast<int>(mesh.kind), mesh.size.x, mesh.size.y, mesh.size.z};
    auto [it, fresh] = shapes_.try_emplace(key);
    if (fresh) it->second = Upload(BuildMeshGeometry(mesh));
    entry = &it->second;
  }
  entry->lastUsed = frame_;
  return *entry;
}

unsigned GpuCache::TextureFor(const Texture* texture) {
  if (!texture) return white_;
  // The id alone is the key: while the entry lives, the texture is not painted again.
  auto [it, fresh] = textures_.try_emplace(texture->id.value());
  if (fresh) {
    it->second.id = UploadTexture(PaintTexture(*texture), true);
  }
  it->second.lastUsed = frame_;
  return it->second.id;
}

void GpuCache::EndFrame() {
  ++frame_;
  Evict(shapes_, frame_, Release);
  Evict(custom_, frame_, Release);
  Evict(textures_, frame_, [](GpuTexture& t) { glDeleteTextures(1, &t.id); });
}
