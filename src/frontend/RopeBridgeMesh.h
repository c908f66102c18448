#pragma once
// A rope bridge drawn over a piece's box, in the box's own space (centred, `size` its extents):
// planks across its top with small gaps, two stringers under their ends, a post at each corner
// and a sagging rope rail along each side, tied to the plank ends. The planks' tops lie on the
// box's top, where the collider is walked on; the bridge spans the box's longer horizontal side.
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

struct RopeBridgeMeshes {
  MeshPtr wood;  // planks, stringers and posts
  MeshPtr rope;  // rails and hangers
};

inline constexpr float kRopeBridgeRailHeight = 0.95f;  // above the deck, at the posts

RopeBridgeMeshes BuildRopeBridge(const Vector3& size);
