#pragma once
// Real glyph quads for UI texts from Dear ImGui fonts (DejaVu Sans, regular and bold), in the
// form TextGlyphs.h asks for: one quad per visible character, corners top-left, top-right,
// bottom-right, bottom-left, in canvas units from the text's pivot, y up, each vertex's uv0
// holding the glyph's place in the font atlas. Rich-text runs keep their colour, size and
// weight; italics lean the quads. Lines break at '\n' and wrap at word boundaries to the
// rectangle's width; the block is aligned inside the rectangle as the text's alignment says.
// Each font is rasterised at several pixel sizes; a run takes the smallest at least as large as
// it is drawn (SetGlyphPixelsPerUnit), so text stays sharp from 320x180 to 4K.
#include <array>
#include <string>

#include "platform/ui/TextGlyphs.h"

struct ImFont;
struct ImFontAtlas;

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Pixel sizes the atlas holds; the two largest carry Basic Latin only, to keep the atlas small,
// and a glyph they lack comes from the next size down.
inline constexpr std::array<float, 5> kFontBakeSizes = {18, 36, 72, 144, 288};
inline constexpr float kFontBakeSize = 36;  // the built-in font's size when the font files are missing

struct UiFonts {
  std::array<ImFont*, kFontBakeSizes.size()> regular{};
  std::array<ImFont*, kFontBakeSizes.size()> bold{};  // the regular font when the bold file is missing
  bool ok() const { return regular[0] != nullptr; }
};

// The screen pixels per canvas unit of the text about to be built; the painter sets it.
void SetGlyphPixelsPerUnit(float pixelsPerUnit);

// Adds both fonts to `atlas` (before it is built). A missing font file logs an error and yields
// ImGui's built-in font, so text still shows.
UiFonts AddUiFonts(ImFontAtlas& atlas);

// The builder for TextGlyphs::current().builder; the fonts must outlive it.
GlyphQuadBuilder FontGlyphBuilder(UiFonts fonts);
