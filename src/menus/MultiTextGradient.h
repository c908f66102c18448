#pragma once
// A vertical colour gradient over a whole text block, through any number of evenly spaced colour
// stops from top to bottom. The block's height is cut into colours.size() - 1 bands; every glyph
// quad is sliced at the band edges it crosses, so each slice is an exact two-colour gradient and
// a glyph spanning k bands becomes 6 * k vertices. With fewer than two colours, an empty mesh or
// the effect inactive, the mesh is left as it is. Heights of zero give a factor of 0.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/UIVertex.h"

class MultiTextGradient : public BaseMeshEffect {
 public:
  std::vector<Color> colors{Color::white(), Color::white()};

  void ModifyMesh(VertexHelper& vh) override;
  // Emits the slice of the glyph quad at stream[idx_pos] (six stream vertices) that lies between
  // `top` and `bottom`; returns the next free vertex index (unchanged when the quad misses).
  int AddRect(int idx, float top, float bottom, const Color& col_t, const Color& col_b, VertexHelper& vh,
              const std::vector<UIVertex>& stream, int idx_pos);
  // Position, normal, tangent and uv0..uv3 from `from` to `to` at `prot` (clamped to 0..1); the
  // colour is left 0 for the caller to set.
  static UIVertex LerpVertex(const UIVertex& from, const UIVertex& to, float prot);
};
