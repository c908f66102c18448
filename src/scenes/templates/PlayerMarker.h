#pragma once
// The player's own monkey among the six others at a glance: a flat ring at its feet in its side's
// colour, with four white arrowheads round it pointing in, turning slowly on shown frames. No AI
// monkey has a ring, so its shape finds the player where the colours alike do not. It casts no
// shadow and has no collider; a run that never presents gets none. The radar marks the player
// the same way (a ring round the centre arrow, RadarPainter).
class GameObject;

void AddPlayerMarker(GameObject& root, bool hunter);
