/*
 * Starts from SceneLighting's defaults and overwrites them only while an EnvironmentLighting is
 * active; the theme is derived from its ground colour.
 */
#include "frontend/SceneLightingSource.h"

#include "platform/render/EnvironmentLighting.h"

SceneLighting CurrentSceneLighting() {
  SceneLighting lighting;
  if (const EnvironmentLighting* published = EnvironmentLighting::Active()) {
    lighting.sky = published->sky;
    lighting.ground = published->ground;
    lighting.sunDirection = published->sunDirection;
    lighting.theme = ThemeOf(published->ground);
  }
  return lighting;
}
