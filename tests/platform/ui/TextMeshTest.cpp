/*
 * Follows text on its way to coloured triangles. VertexHelper is tested first by itself, as a
 * store that turns quads into a flat stream of six vertices and takes such a stream back. Text
 * then fills one through PopulateMesh, where layout, alignment, rich-text markup, mesh effects and
 * a replaceable glyph source each change the result. Since every glyph takes six consecutive
 * stream entries, glyph n starts at index 6n, and the checks rely on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGlyphs.h"

namespace {

UIVertex At(float x, float y) {
  UIVertex v;
  v.position = {x, y, 0};
  v.uv0 = {x, y, 0, 0};
  return v;
}

TEST(VertexHelperTest, QuadBecomesSixStreamVerticesInGlyphOrder) {
  LogCapture log;
  VertexHelper vh;
  vh.AddUIVertexQuad({At(0, 1), At(1, 1), At(1, 0), At(0, 0)});  // TL, TR, BR, BL
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 6u);
  // The quad is split along the diagonal from top left to bottom right: TL, TR, BR, then BR, BL,
  // TL. Both shared corners appear twice.
  const Vector3 expected[6] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(stream[static_cast<size_t>(i)].position, expected[i]) << i;

  // Round trip: clear, add the stream back, read and rewrite one vertex.
  vh.Clear();
  EXPECT_EQ(vh.currentVertCount(), 0);
  vh.AddUIVertexTriangleStream(stream);
  // Six and not four: a stream added back keeps its repeated corners as separate vertices.
  EXPECT_EQ(vh.currentVertCount(), 6);
  UIVertex v;
  // Stream entry 4 is the bottom-left corner, hence the position (0, 0, 0).
  vh.PopulateUIVertex(v, 4);
  EXPECT_EQ(v.position, Vector3(0, 0, 0));
  v.color = {1, 2, 3, 4};
  vh.SetUIVertex(v, 4);
  std::vector<UIVertex> again;
  vh.GetUIVertexStream(again);
  EXPECT_EQ(again[4].color, (Color32{1, 2, 3, 4}));

  // Index 99 is past the six vertices and -1 is below zero. Both calls are turned down with a log
  // message, and the index count stays at 6.
  vh.AddTriangle(0, 1, 99);
  vh.SetUIVertex(v, -1);
  EXPECT_EQ(vh.currentIndexCount(), 6);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST(Color32Test, ChannelsAreClampedScaledAndRounded) {
  // 0.5 x 255 = 127.5 rounds up to 128, -1 and 2 are clamped to 0 and 255, and 0.002 x 255 = 0.51
  // rounds to 1.
  EXPECT_EQ(Color32::FromColor({0.5f, -1, 2, 0.002f}), (Color32{128, 0, 255, 1}));
}

// Paints the top edge of every glyph red and the bottom blue, rebuilding the mesh from the
// stream as a gradient effect does.
class TopBottomPaint : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    // Returning before the Clear matters: a disabled effect must leave the mesh as it found it.
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    vh.Clear();
    for (size_t q = 0; q + 6 <= stream.size(); q += 6) {
      // The first entry of a glyph is its top-left corner. The exact comparison below works
      // because the other top corners carry the same y unchanged.
      float top = stream[q].position.y;
      // Taken before the six vertices are added, so the triangle indices start at this glyph's own
      // vertices.
      int first = vh.currentVertCount();
      for (size_t i = q; i < q + 6; ++i) {
        UIVertex v = stream[i];
        v.color = v.position.y == top ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
        vh.AddVert(v);
      }
      vh.AddTriangle(first, first + 1, first + 2);
      vh.AddTriangle(first + 3, first + 4, first + 5);
    }
  }
};

struct TextMeshTest : ::testing::Test {
  Engine engine;
  GameObject& go = GameObject::Create("Label");
  Text& text = go.AddComponent<Text>();
  VertexHelper vh;

  // The helper is reused between calls; PopulateMesh replaces its contents, so a second call shows
  // just the new layout.
  std::vector<UIVertex> Stream() {
    text.PopulateMesh(vh, {800, 600});
    std::vector<UIVertex> s;
    vh.GetUIVertexStream(s);
    return s;
  }
};

TEST_F(TextMeshTest, OneQuadPerVisibleCharacter) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.sizeDelta = {200, 100};  // local rectangle -100..100 by -50..50 around the pivot
  text.text = "AB C\nD";
  text.fontSize = 20;
  std::vector<UIVertex> s = Stream();
  // A, B, C and D get quads; the space and the line break take up room but draw nothing.
  ASSERT_EQ(s.size(), 4u * 6u);
  EXPECT_EQ(s[0].position, Vector3(-100, 50, 0));  // upper-left corner of the rectangle
  EXPECT_EQ(s[6 * 2].position.x, -70.f);           // "C" after "AB" and the space, 10 wide each
  EXPECT_EQ(s[6 * 3].position.y, 30.f);            // "D" one line lower

  text.alignment = TextAnchor::MiddleCenter;
  s = Stream();
  EXPECT_EQ(s[0].position, Vector3(-20, 20, 0));  // 40 wide, two lines of 20, centred
  // "D" is 10 wide, so it starts at -5, and the second line's top is 20 - 20 = 0.
  EXPECT_EQ(s[6 * 3].position, Vector3(-5, 0, 0));
}

TEST_F(TextMeshTest, MeshEffectRewritesTheGlyphColours) {
  text.text = "Hi!";
  TopBottomPaint& effect = go.AddComponent<TopBottomPaint>();
  std::vector<UIVertex> s = Stream();
  ASSERT_EQ(s.size(), 18u);
  for (size_t i = 0; i < s.size(); ++i) {
    // Entries 0, 1 and 5 are TL, TR and TL again, the three on the top edge.
    bool top = i % 6 == 0 || i % 6 == 1 || i % 6 == 5;
    EXPECT_EQ(s[i].color, top ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 255, 255})) << i;
  }
  effect.SetEnabled(false);
  EXPECT_EQ(Stream()[0].color, Color32::FromColor(text.color));
}

TEST_F(TextMeshTest, RichTextMarkupIsNotDrawnAndColoursItsRun) {
  text.text = "a<color=green>b</color><i>c</i><size=x>";
  text.color = {1, 1, 1, 0.5f};
  std::vector<UIVertex> s = Stream();
  // Three letters are left of the valid markup, and "<size=x>" adds its 8 characters.
  ASSERT_EQ(s.size(), (3u + 8u) * 6u);  // an unknown tag stays as text
  EXPECT_EQ(s[0].color, (Color32{255, 255, 255, 128}));
  // The tag's colour replaces the text's colour as a whole, alpha included: 255 here, not 128.
  EXPECT_EQ(s[6].color, (Color32{0, 128, 0, 255}));
}

TEST_F(TextMeshTest, FrontendGlyphSourceReplacesTheLayout) {
  TextGlyphs::current().builder = [](const Text&, const Rect&, VertexHelper& out) {
    out.AddUIVertexQuad({At(0, 1), At(1, 1), At(1, 0), At(0, 0)});
  };
  text.text = "many letters";
  // The built-in layout would draw 11 visible letters, or 66 vertices; 6 means that the builder's
  // quad alone was used.
  EXPECT_EQ(Stream().size(), 6u);
}

TEST(RichTextTest, ColourValues) {
  EXPECT_EQ(ParseRichTextColor("\"green\""), Color(0, 128 / 255.f, 0, 1));
  EXPECT_EQ(ParseRichTextColor("#20FF00"), Color(32 / 255.f, 1, 0, 1));
  EXPECT_EQ(ParseRichTextColor("#FF000080"), Color(1, 0, 0, 128 / 255.f));
  // Five hex digits and an unknown name both give an empty result instead of a fallback colour.
  EXPECT_FALSE(ParseRichTextColor("#12345"));
  EXPECT_FALSE(ParseRichTextColor("chartreuse"));
}

}  // namespace
