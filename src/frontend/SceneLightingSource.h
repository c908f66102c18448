#pragma once
// The lighting of what is loaded now: what the loaded scene publishes (an arena's sky, ground
// colour and sun), or a neutral daylight when no scene publishes any (menus).
#include "frontend/DrawList.h"

SceneLighting CurrentSceneLighting();
