#pragma once
// What a scene object is to the renderer, set by the scene that builds it, so the renderer reads
// this mark and never an object's name. One mark an object:
//   SeeThrough        the object and everything under it are drawn see-through (the jail's pen,
//                     whose roof must never hide who is inside)
//   Trunk             a climbable box with a crown of leaves drawn round its top (a tree)
//   KeepOutSpot       a point of the match no dressing prop may cover (a banana, a spawn point, a
//                     jump's start or end)
//   DropPoint         a drop zone: the arena's own kind of drop point is drawn on the footprint of
//                     the object's own mesh, and no dressing prop may cover that footprint
// Marks are read whether the object is active or not (drop zones wait inactive until they open).
#include "platform/core/Component.h"

enum class RenderRole { SeeThrough, Trunk, KeepOutSpot, DropPoint };

class RenderHint : public Component {
 public:
  explicit RenderHint(RenderRole r = RenderRole::KeepOutSpot) : role(r) {}
  RenderRole role;
};
