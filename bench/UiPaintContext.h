#pragma once
// An ImGui context with the game's fonts and glyph layout, for painting the UI without a window,
// as the game window sets it up (and, like it, leaving no imgui.ini behind).
#include <imgui.h>

#include "frontend/FontGlyphs.h"
#include "platform/ui/TextGlyphs.h"

class UiPaintContext {
 public:
  explicit UiPaintContext(ImVec2 displaySize) : ctx_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = displaySize;
    const UiFonts fonts = AddUiFonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    TextGlyphs::current().builder = FontGlyphBuilder(fonts);
  }
  ~UiPaintContext() {
    TextGlyphs::current().builder = nullptr;
    ImGui::DestroyContext(ctx_);
  }
  UiPaintContext(const UiPaintContext&) = delete;
  UiPaintContext& operator=(const UiPaintContext&) = delete;

 private:
  ImGuiContext* ctx_;
};
