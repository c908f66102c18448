/*
 * Sorts a ground colour into a theme and a material's name into a surface, with Stone and Plain as
 * the fallbacks.
 */
#include "frontend/WorldSurface.h"

WorldTheme ThemeOf(const Color& ground) {
  if (ground.g > ground.r * 1.2f && ground.g > ground.b * 1.2f) return WorldTheme::Grass;
  // Green is tested first: (0.7, 0.9, 0.5) would pass here too, yet is already Grass.
  if (ground.r > 0.6f && ground.r > ground.b * 1.3f) return WorldTheme::Sand;
  return WorldTheme::Stone;
}

WorldSurface SurfaceOf(const std::string& materialName) {
  if (materialName.size() < 6 || materialName.compare(0, 5, "Arena") != 0) return WorldSurface::Plain;
  if (materialName == "ArenaGround") return WorldSurface::Ground;
  if (materialName == "ArenaClimbable") return WorldSurface::Climbable;
  if (materialName == "ArenaObstacle") return WorldSurface::Obstacle;
  return WorldSurface::Plain;
}
