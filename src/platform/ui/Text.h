#pragma once
// A UI text label. Its mesh is one quad per visible character (six vertices each in the stream
// form), built on demand by PopulateMesh: the glyph source lays the quads out (TextGlyphs.h),
// then every mesh effect on the object rewrites them. The window draws that mesh.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  std::string text;   // UTF-8; may carry rich-text markup (RichText.h)
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  bool supportRichText = true;

  // Fills `vh` with this text's glyph quads laid out in its rectangle (sized for the screen),
  // then runs the mesh effects on its object.
  void PopulateMesh(VertexHelper& vh, Vector2 screenSize);
  void PopulateMesh(VertexHelper& vh);
};
