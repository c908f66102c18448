/*
 * Builds a label's mesh afresh on each call: glyph quads first, then the object's mesh effects,
 * all through one VertexHelper.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGlyphs.h"

void Text::PopulateMesh(VertexHelper& vh, Vector2 screenSize) {
  vh.Clear();
  RectTransform* rt = rectTransform();
  Rect local = rt ? rt->rect(screenSize) : Rect{};
  TextGlyphs::current().Build(*this, local, vh);
  // Each effect receives the mesh as the previous one left it, so their order can change the
  // result.
  for (BaseMeshEffect* effect : gameObject().GetComponents<BaseMeshEffect>()) effect->ModifyMesh(vh);
}

void Text::PopulateMesh(VertexHelper& vh) { PopulateMesh(vh, EventSystem::current().screenSize()); }
