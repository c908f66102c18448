/*
 * Draws a radar disc with its blips, and arrows at the screen's edge for targets out of view, into
 * an ImGui draw list. PaintRadar finds the disc's place, paints background, rings and player mark,
 * then handles each blip. Later shapes cover earlier ones, so the order of the calls matters.
 * Camera positions count y upwards and ImGui downwards, so points are flipped before drawing.
 */
#include "frontend/RadarPainter.h"

#include "frontend/UiPainter.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/radar/HudNavigationElement.h"
#include "platform/radar/HudNavigationSystem.h"
#include "platform/ui/RectTransform.h"

ImVec2 RadarPoint(ImVec2 centre, float radius, Vector2 radar) {
  return {centre.x + radar.x * radius, centre.y - radar.y * radius};
}

namespace {
// Marks are sized for a 1080-pixel-high screen and scale with it, as the UI does.
float UiScale(Vector2 screen) { return screen.y / 1080.f; }

void PaintIndicator(ImDrawList& dl, const RadarBlip& blip, const Camera& cam, Vector2 screen) {
  Vector3 p = cam.WorldToScreenPoint(blip.worldPosition);
  const bool onScreen = p.z > 0 && p.x >= 0 && p.x <= screen.x && p.y >= 0 && p.y <= screen.y;
  if (onScreen) return;
  Vector2 centre = screen * 0.5f;
  Vector2 dir(p.x - centre.x, p.y - centre.y);
  if (p.z < 0) dir = -dir;  // behind the camera: the projection is mirrored
  // A target almost in line with the centre has no usable direction, and normalising it would
  // divide by nearly zero; the arrow then points down.
  if (glm::length(dir) < 1e-3f) dir = {0, -1};
  dir = glm::normalize(dir);
  const float k = UiScale(screen);
  const float margin = 28 * k;
  const float sx = (centre.x - margin) / std::max(std::abs(dir.x), 1e-4f);
  const float sy = (centre.y - margin) / std::max(std::abs(dir.y), 1e-4f);
  // The nearer border stops the arrow. At 1920 x 1080, straight right gives min(932, huge) = 932,
  // so x = 1892, 28 pixels from the edge.
  const Vector2 tip = centre + dir * std::min(sx, sy);
  const Vector2 side(-dir.y, dir.x);
  auto px = [&](Vector2 v) { return ImVec2(v.x, screen.y - v.y); };
  dl.AddTriangleFilled(px(tip + dir * (14 * k)), px(tip - dir * (8 * k) + side * (10 * k)),
                       px(tip - dir * (8 * k) - side * (10 * k)), PackColor(blip.color));
}

}  // namespace

void PaintRadar(ImDrawList& dl, const HudNavigationSystem& radar, Vector2 screen) {
  ImVec2 centre;
  float radius;
  if (const auto* rt = radar.GetComponent<RectTransform>()) {
    DrawRect r = ToDrawRect(rt->ScreenRect(screen), screen.y);
    centre = {(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    radius = std::min(r.max.x - r.min.x, r.max.y - r.min.y) * 0.5f;
  } else {
    // At 1080 pixels high the radius is 129.6 and the centre lies 275.2 from the top.
    radius = screen.y * kRadarScreenFraction * 0.5f;
    centre = {screen.x - radius - 16, screen.y * 0.12f + radius + 16};
  }
  const std::vector<RadarBlip> blips = radar.Blips();
  dl.AddCircleFilled(centre, radius, PackColor({0.05f, 0.1f, 0.08f, 0.55f}), 48);
  // Blips and lines are sized to the radar (280 units across at 1080 pixels).
  const float k = radius / 140.f;
  dl.AddCircle(centre, radius, PackColor({1, 1, 1, 0.7f}), 48, std::max(1.f, 2 * k));
  dl.AddCircle(centre, radius * 0.5f, PackColor({1, 1, 1, 0.25f}), 48, std::max(1.f, k));
  // The player: a white arrow in a ring, as its monkey wears a ring at its feet; nothing else on
  // the radar has that shape.
  dl.AddCircle(centre, 13 * k, PackColor({0, 0, 0, 0.6f}), 24, 5 * k);
  // Thinner than the dark ring beneath it, which stays visible as an outline.
  dl.AddCircle(centre, 13 * k, PackColor(Color::white()), 24, 2.5f * k);
  dl.AddTriangleFilled({centre.x, centre.y - 9 * k}, {centre.x - 6 * k, centre.y + 6 * k},
                       {centre.x + 6 * k, centre.y + 6 * k}, PackColor(Color::white()));
  const Camera* cam = Camera::main();
  for (const RadarBlip& blip : blips) {
    // Also skips the edge arrow. A blip without an element is still drawn.
    if (blip.element && !blip.element->showInRadar) continue;
    // The smaller radius keeps blips at the rim on the disc's outline.
    const ImVec2 p = RadarPoint(centre, radius - 5 * k, blip.radar);
    dl.AddCircleFilled(p, (blip.inRange ? 6.f : 4.f) * k, PackColor(blip.color), 16);
    if (blip.showIndicator && cam) PaintIndicator(dl, blip, *cam, screen);
  }
}

std::vector<const HudNavigationSystem*> LiveRadars() {
  std::vector<const HudNavigationSystem*> out;
  // PaintRadar does not check enabled(), so disabled radars are left out here.
  for (const HudNavigationSystem* radar : FindObjectsOfType<HudNavigationSystem>())
    if (radar->enabled()) out.push_back(radar);
  return out;
}
