#pragma once
// A renderer of a rigid mesh (arena pieces, bananas, props).
#include "platform/render/Renderer.h"

class MeshRenderer : public Renderer {};
