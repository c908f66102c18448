#pragma once
// The lighting of what is loaded now: the sky, ground colour and sun of the loaded arena scene
// ("Environment_<n>", read once from its data file), or a neutral daylight when no arena is
// loaded (menus).
#include "frontend/DrawList.h"

class SceneLightingSource {
 public:
  const SceneLighting& Current();

 private:
  int arena_ = -1;
  SceneLighting lighting_;
};
