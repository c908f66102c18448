#pragma once
// The UI mesh builder: an indexed list of UI vertices that a widget fills and mesh effects
// rewrite. The "stream" form is a plain triangle list, three vertices per triangle, so a glyph
// quad (added as top-left, top-right, bottom-right, bottom-left) becomes six vertices: top-left,
// top-right, bottom-right, bottom-right, bottom-left, top-left.
// Out-of-range vertex indices are refused with a logged error; the mesh stays as it was.
#include <array>
#include <vector>

#include "platform/ui/UIVertex.h"

// What the window draws: vertices and triangle indices, three per triangle.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

class VertexHelper {
 public:
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void PopulateUIVertex(UIVertex& vertex, int i) const;
  void SetUIVertex(const UIVertex& vertex, int i);

  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(const Vector3& position, Color32 color, const Vector4& uv0);
  void AddTriangle(int a, int b, int c);
  // Four corners in order top-left, top-right, bottom-right, bottom-left; two triangles.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // Appends a triangle list: every three vertices make one triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // Replaces `stream` with the mesh as a triangle list.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  void Clear();
  void FillMesh(UIMesh& mesh) const;

 private:
  bool Valid(int i, const char* what) const;
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};
