#pragma once
// What the renderer knows of an arena's look: the theme of the whole arena and what each piece
// is, both read from the materials the scene gives them.
#include "platform/core/Math.h"
#include "platform/render/Material.h"

// What an arena piece is, for the renderer's procedural surface detail (by its material's hint).
enum class WorldSurface : int { Plain = 0, Ground = 1, Climbable = 2, Obstacle = 3, Foliage = 4 };

// The look of an arena's ground and blocks, read from its ground colour: a green ground is grass
// (with bark and vines on its climbable blocks), a bright warm one sand, any other stone.
enum class WorldTheme : int { Grass = 0, Sand = 1, Stone = 2 };
WorldTheme ThemeOf(const Color& ground);

// The surface detail of a material's hint (a rope bridge's deck is drawn plain, as planks).
WorldSurface SurfaceOf(SurfaceHint hint);
