/*
 * Sorts a colour into a theme by channel ratios and a hint into a surface, keeping no state.
 */
#include "frontend/WorldSurface.h"

WorldTheme ThemeOf(const Color& ground) {
  if (ground.g > ground.r * 1.2f && ground.g > ground.b * 1.2f) return WorldTheme::Grass;
  // Colour (0.8, 0.7, 0.5) is not grass, as 0.7 < 0.96, but sand, as 0.8 > 0.65.
  if (ground.r > 0.6f && ground.r > ground.b * 1.3f) return WorldTheme::Sand;
  return WorldTheme::Stone;
}

WorldSurface SurfaceOf(SurfaceHint hint) {
  switch (hint) {
    case SurfaceHint::Ground:
      return WorldSurface::Ground;
    case SurfaceHint::Climbable:
      return WorldSurface::Climbable;
    case SurfaceHint::Obstacle:
      return WorldSurface::Obstacle;
    case SurfaceHint::Plain:
    case SurfaceHint::RopeBridge:
      break;
  }
  return WorldSurface::Plain;
}
