#pragma once
// Draws the UI model with Dear ImGui draw lists, in the event system's drawing order, at the
// current screen size: images as their sprite's shape (rectangle, rounded rectangle, circle)
// tinted by their colour, texts from their glyph mesh after the mesh effects ran (so an effect's
// colours land on the real glyphs), a slider's fill and knob and a toggle's check over the
// widget's own graphic, non-interactable widgets dimmed, and everything under a scroll view
// clipped to its viewport. An image whose sprite carries pixels draws them (SpriteTextures.h).
// Then the radar (RadarPainter.h).
// UI rectangles are y-up screen pixels; ImGui's are y-down, hence ToDrawRect.
#include <imgui.h>

#include "frontend/SpriteTextures.h"
#include "platform/ui/Rect.h"
#include "platform/ui/VertexHelper.h"

class Graphic;

struct DrawRect {
  ImVec2 min, max;  // y down, pixels from the top-left
};
DrawRect ToDrawRect(const Rect& r, float screenHeight);

class UiPainter {
 public:
  void Paint(ImDrawList& dl, Vector2 screenSize);
  // Frees the GL textures of sprite pixels; before the GL context goes.
  void ReleaseTextures() { textures_.Release(); }

 private:
  void PaintGraphic(ImDrawList& dl, Graphic& g, Vector2 screenSize);
  void PaintMesh(ImDrawList& dl, const UIMesh& mesh, Vector2 origin, float scale, float screenHeight);
  VertexHelper vh_;
  UIMesh mesh_;
  SpriteTextures textures_;
};

// The colour as ImGui packs it; `dim` darkens it for a non-interactable widget.
ImU32 PackColor(const Color& c, bool dim = false);
