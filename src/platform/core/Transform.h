#pragma once
// Position, rotation and scale of a game object, relative to its parent (local) or the world.
// Every game object has exactly one Transform, owned by the object itself. World values are
// computed from the parent chain on demand; position() and rotation() keep what they computed
// and reuse it while neither the transform nor an ancestor changed (a walk up the chain's change
// stamps, no arithmetic), giving the very same values a fresh computation would.
// Every change of local values or parent is counted (changeCount, ChangedSince), so a consumer
// such as the physics world can skip transforms that stayed put. The count is process-wide and
// not thread-safe: transforms belong to the engine's one thread.
// Units: world units and degrees for Euler angles.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class GameObject;
class Object;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *gameObject_; }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
  // Scale in the world, ignoring skew from rotated non-uniform parents.
  Vector3 lossyScale() const;

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = Quat::Euler(degrees);
    Touch();
  }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  // Turns the object so that its forward axis points along `dir` (zero keeps the rotation).
  void SetForward(const Vector3& dir);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
  Matrix4x4 localToWorldMatrix() const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target) { LookAt(target.position()); }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents (nullptr = scene root). With worldPositionStays the world pose is kept; otherwise
  // the local values are kept and the world pose follows the new parent. Activation callbacks run
  // when the move changes whether the object is active in the hierarchy.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  // For Ref<Transform>: a Transform lives exactly as long as its game object.
  std::weak_ptr<Object> lifetimeOwner() const;

  // How many changes (local values or parent, of any transform) were made so far.
  static std::uint64_t changeCount() { return changeCount_; }
  // Whether this transform's world pose may differ from what it was when changeCount() read
  // `count`: it or one of its ancestors changed since. A new transform counts as changed.
  bool ChangedSince(std::uint64_t count) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->changedAt_ > count) return true;
    return false;
  }

 private:
  friend class GameObject;
  friend class Engine;
  void Touch() { changedAt_ = ++changeCount_; }

  // When a cached world value was computed: the change count then, and the root of the chain
  // (the engine detaches a destroyed object from its parent without counting a change).
  struct PoseStamp {
    std::uint64_t at = 0;
    const Transform* root = nullptr;
  };
  bool Unchanged(const PoseStamp& stamp) const;
  PoseStamp StampNow() const;

  static inline std::uint64_t changeCount_ = 0;
  GameObject* gameObject_;
  std::uint64_t changedAt_ = ++changeCount_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1};
  mutable PoseStamp positionStamp_, rotationStamp_;
  mutable Vector3 worldPosition_{0};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
};
