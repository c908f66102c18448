#pragma once
// Showing and hiding scene objects that a scene may leave unset.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

inline void SetShown(const Ref<GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}
