/*
 * Rebuilds the text mesh as horizontal slices, one for each colour band a glyph reaches.
 * ModifyMesh copies the triangles out, empties the mesh and measures the block, then offers every
 * glyph to every band. AddRect clips the glyph to the band, interpolates the new corners and
 * returns the next vertex index, which the following call must receive.
 */
#include "menus/MultiTextGradient.h"

#include <algorithm>
#include <cmath>

namespace {
Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// |from - at| / span, or 0 for an empty span.
float Fraction(float from, float at, float span) { return span != 0 ? std::abs(from - at) / span : 0.f; }
}  // namespace

void MultiTextGradient::ModifyMesh(VertexHelper& vh) {
  // Two colours are the minimum because the band height divides by n - 1.
  if (!IsActive() || vh.currentVertCount() == 0 || colors.size() < 2) return;
  std::vector<UIVertex> stream;
  stream.reserve(static_cast<size_t>(vh.currentVertCount()));
  vh.GetUIVertexStream(stream);
  // Safe to empty only now that the stream holds its own copy of the vertices.
  vh.Clear();
  float top = stream.front().position.y, bottom = top;
  for (const UIVertex& v : stream) {
    top = std::max(top, v.position.y);
    bottom = std::min(bottom, v.position.y);
  }
  const int n = static_cast<int>(colors.size());
  // Negative or zero, as y grows upwards. A block from 30 down to 0 with three colours gives -15,
  // so the bands are 30 to 15 and 15 to 0.
  const float step = (bottom - top) / static_cast<float>(n - 1);
  int idx = 0;
  // Six stream vertices make one glyph; the bound skips an incomplete group at the end.
  for (int q = 0; q + 5 < static_cast<int>(stream.size()); q += 6) {
    float c = top;
    for (int i = 0; i < n - 1; ++i) {
      idx =
          AddRect(idx, c, c + step, colors[static_cast<size_t>(i)], colors[static_cast<size_t>(i + 1)], vh, stream, q);
      c += step;
    }
  }
}

int MultiTextGradient::AddRect(int idx, float top, float bottom, const Color& col_t, const Color& col_b,
                               VertexHelper& vh, const std::vector<UIVertex>& stream, int idx_pos) {
  const size_t q = static_cast<size_t>(idx_pos);
  // The two triangles run tl, tr, br and br, bl, tl, so offsets 2 and 5 repeat corners.
  const UIVertex& tl = stream[q];
  const UIVertex& tr = stream[q + 1];
  const UIVertex& br = stream[q + 3];
  const UIVertex& bl = stream[q + 4];
  if (tl.position.y < bottom || bl.position.y > top) return idx;
  const float clipTop = std::min(tl.position.y, top);
  const float clipBottom = std::max(bl.position.y, bottom);
  const float h = tl.position.y - bl.position.y;
  // Fractions down the glyph: one from 20 to 10 in the band 30 to 15 is cut at 20 and 15, giving 0
  // and 0.5.
  const float tTop = Fraction(tl.position.y, clipTop, h);
  const float tBottom = Fraction(tl.position.y, clipBottom, h);
  UIVertex cTL = LerpVertex(tl, bl, tTop), cTR = LerpVertex(tr, br, tTop);
  UIVertex cBL = LerpVertex(tl, bl, tBottom), cBR = LerpVertex(tr, br, tBottom);
  const float band = top - bottom;
  // Colour is measured along the band, not the glyph: the same cuts give 5 / 15 less than full at
  // the top, about 0.67, and 1 at the bottom. The cap absorbs rounding past the band's end.
  const Color32 topColor = Color32::FromColor(LerpColor(col_t, col_b, std::min(Fraction(top, clipTop, band), 1.f)));
  const Color32 bottomColor =
      Color32::FromColor(LerpColor(col_t, col_b, std::min(Fraction(top, clipBottom, band), 1.f)));
  // Replaces the text's own vertex colour, alpha included.
  cTL.color = cTR.color = topColor;
  cBL.color = cBR.color = bottomColor;
  // Emitted in the stream's corner order, so both triangles keep their winding.
  for (const UIVertex* v : {&cTL, &cTR, &cBR, &cBR, &cBL, &cTL}) vh.AddVert(*v);
  vh.AddTriangle(idx, idx + 1, idx + 2);
  vh.AddTriangle(idx + 3, idx + 4, idx + 5);
  return idx + 6;
}

UIVertex MultiTextGradient::LerpVertex(const UIVertex& from, const UIVertex& to, float prot) {
  const float t = Mathf::Clamp01(prot);
  UIVertex v;
  v.position = from.position + (to.position - from.position) * t;
  v.normal = from.normal + (to.normal - from.normal) * t;
  v.tangent = from.tangent + (to.tangent - from.tangent) * t;
  v.uv0 = from.uv0 + (to.uv0 - from.uv0) * t;
  v.uv1 = from.uv1 + (to.uv1 - from.uv1) * t;
  v.uv2 = from.uv2 + (to.uv2 - from.uv2) * t;
  v.uv3 = from.uv3 + (to.uv3 - from.uv3) * t;
  v.color = {0, 0, 0, 0};
  return v;
}
