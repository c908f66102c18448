/*
 * Builds an object tree from a template: create the root, parent it, pose it, then run the
 * builder.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: the template is empty");
    return nullptr;
  }
  // Opened before the root exists and closed on return, so it spans everything build_ creates.
  ConstructionBatch batch;
  GameObject& root = GameObject::Create(prefab.name() + "(Clone)");
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPositionAndRotation(position, rotation);
  prefab.build_(root);
  return &root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  if (!parent) return Instantiate(prefab, Vec3::zero, Quat::identity, nullptr);
  return Instantiate(prefab, parent->position(), parent->rotation(), parent);
}
