#pragma once
// A renderer of a character's body. There is no skeleton: the window draws the mesh rigidly
// with the object's transform; the type exists so that character code finds its body renderer.
#include "platform/render/Renderer.h"

class SkinnedMeshRenderer : public Renderer {};
