/*
 * Holds a mesh as vertices plus triangle indices and converts it to and from a flat triangle
 * stream. Quads and streams bring their own indices, whereas after AddVert the caller adds
 * triangles itself, vertices first, since AddTriangle accepts only existing ones. To rewrite a
 * mesh, read the stream out, change it, call Clear and append it again; without Clear the old
 * triangles would remain.
 */
#include "platform/ui/VertexHelper.h"

#include <string>

#include "platform/core/Debug.h"

bool VertexHelper::Valid(int i, const char* what) const {
  if (i >= 0 && i < currentVertCount()) return true;
  Debug::LogError(std::string("VertexHelper.") + what + ": vertex index " + std::to_string(i) + " out of range (" +
                  std::to_string(currentVertCount()) + " vertices)");
  return false;
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
  if (Valid(i, "PopulateUIVertex")) vertex = vertices_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
  if (Valid(i, "SetUIVertex")) vertices_[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0) {
  UIVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = uv0;
  vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  if (!Valid(a, "AddTriangle") || !Valid(b, "AddTriangle") || !Valid(c, "AddTriangle")) return;
  indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  int first = currentVertCount();
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
  // On a mesh that already has 4 vertices, first is 4 and the indices are 4, 5, 6, 6, 7, 4.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // Drops an incomplete last triangle: 8 vertices give 8 / 3 * 3 = 6.
  size_t whole = stream.size() / 3 * 3;
  for (size_t i = 0; i < whole; ++i) {
    // Taken before the push, so the count is the index of the vertex about to be added.
    indices_.push_back(currentVertCount());
    vertices_.push_back(stream[i]);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
  mesh.vertices = vertices_;
  mesh.indices = indices_;
}
