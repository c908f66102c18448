#pragma once
// Real glyph quads for UI texts from Dear ImGui fonts (DejaVu Sans, regular and bold), in the
// form TextGlyphs.h asks for: one quad per visible character, corners top-left, top-right,
// bottom-right, bottom-left, in canvas units from the text's pivot, y up, each vertex's uv0
// holding the glyph's place in the font atlas. Rich-text runs keep their colour, size and
// weight; italics lean the quads. Lines break at '\n' and wrap at word boundaries to the
// rectangle's width; the block is aligned inside the rectangle as the text's alignment says.
#include <string>

#include "platform/ui/TextGlyphs.h"

struct ImFont;
struct ImFontAtlas;

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr float kFontBakeSize = 48;  // pixels the atlas is rasterised at; quads scale from it

struct UiFonts {
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;  // the regular font when the bold file is missing
  bool ok() const { return regular != nullptr; }
};

// Adds both fonts to `atlas` (before it is built). A missing font file logs an error and yields
// ImGui's built-in font, so text still shows.
UiFonts AddUiFonts(ImFontAtlas& atlas);

// The builder for TextGlyphs::current().builder; the fonts must outlive it.
GlyphQuadBuilder FontGlyphBuilder(UiFonts fonts);
