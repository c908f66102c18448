#pragma once
// Templates: a named builder that fills a fresh object tree, as a prefab file would. Instantiate
// makes the root, places it, runs the builder and only then lets the new components Awake, so
// every field the builder wires is set when Awake runs. An empty template instantiates nothing.
#include <functional>
#include <string>

#include "platform/core/Math.h"

class GameObject;
class Transform;

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab() = default;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }

 private:
  friend GameObject* Instantiate(const Prefab&, const Vector3&, const Quaternion&, Transform*);
  std::string name_;
  Builder build_;
};

// World position and rotation; with a parent the object is made its child keeping that pose.
// Returns nullptr for an empty template.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// At the parent's pose (or the origin without one).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
