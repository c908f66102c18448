#pragma once
// Draws every live HUD radar (HudNavigationSystem): a disc with the player's heading up and a
// marker per tracked object inside the radar's range (at the rim when farther), and, for objects
// off the main camera's view that ask for one, an arrow at the screen edge pointing at them.
// The disc fills the radar object's own rectangle when it has a RectTransform, else it sits in
// the top-right corner, kRadarScreenFraction of the screen's height across.
#include <imgui.h>

#include <vector>

#include "platform/core/Math.h"

inline constexpr float kRadarScreenFraction = 0.24f;

class HudNavigationSystem;

// The enabled radars on active objects.
std::vector<const HudNavigationSystem*> LiveRadars();
void PaintRadar(ImDrawList& dl, const HudNavigationSystem& radar, Vector2 screenSize);

// Where a radar blip goes on a disc of `radius` pixels at `centre` (y-down pixels): the unit
// circle offset with ahead pointing up the screen.
ImVec2 RadarPoint(ImVec2 centre, float radius, Vector2 radar);
