#pragma once
// The graphics quality levels of the current engine: 0 = Low, 1 = Mid, 2 = High. A level outside
// the range is clamped to the nearest one. The engine starts at the highest level; what each
// level switches is read by the window when it draws.
#include <string>
#include <vector>

struct QualityLevel {
  std::string name;
  bool shadows;
  int antiAliasing;   // multisample count: 0, 2, 4
  int shadowMapSize;  // texels a side of the sun's shadow map; 0 without shadows
  float sceneScale;   // of the render scale: the 3D image's share of each side (the UI stays sharp)
  // The arena's small dressing: grass tufts, pebbles and the side lumps of its bushes. Without it
  // the rocks, the bushes' main lumps and the rubble stay where they were.
  bool smallProps;
  // The arena's surfaces drawn with their full detail (layered grain, courses of blocks, bark and
  // vines); without it each surface keeps its colour and one broad grain.
  bool fineDetail;
};

class QualitySettings {
 public:
  static int GetQualityLevel();
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static const std::vector<std::string>& names();
  static int count();
  static const QualityLevel& current();
};
