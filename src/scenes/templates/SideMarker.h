#pragma once
// A shape over a monkey's head that tells its side at any distance by its shape as well as its
// colour: a yellow diamond over runners, a red arrow pointing down over hunters (the "props"
// model's MarkerRunner and MarkerHunter; a sphere and a box without it), turning and bobbing on
// shown frames. It casts no shadow. A run that never presents gets none.
#include "scenes/templates/MonkeyBody.h"

void AddSideMarker(const MonkeyBody& body, bool hunter, float scale);
