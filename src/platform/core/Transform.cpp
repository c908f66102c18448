/*
 * Computes world poses from local values by walking the parent chain, and maintains that chain.
 * World position and rotation are cached with a stamp; a setter only raises the change count, and
 * the next read finds the stamp outdated and computes again. World setters convert into the
 * parent's space and store local values, so the local values remain the single source.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

// Walks up to the root and fails on the first change newer than the stamp. With a stamp taken at
// 7, a parent moved as change 8 makes the cached value stale. A default stamp has at 0, below any
// real change, so the first read computes.
bool Transform::Unchanged(const PoseStamp& stamp) const {
  const Transform* t = this;
  for (;; t = t->parent_) {
    if (t->changedAt_ > stamp.at) return false;
    if (!t->parent_) break;
  }
  // Catches a detached ancestor, which leaves the counts alone but changes the root that the walk
  // ends at.
  return t == stamp.root;
}

Transform::PoseStamp Transform::StampNow() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return {changeCount_, t};
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  if (!Unchanged(positionStamp_)) {
    // The parent applies its scale, rotation and offset here, so this also depends on ancestor
    // scales, whose setters count as changes too.
    worldPosition_ = parent_->TransformPoint(localPosition_);
    positionStamp_ = StampNow();
  }
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (!Unchanged(rotationStamp_)) {
    // Normalizing keeps rounding errors from building up along a deep chain.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationStamp_ = StampNow();
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  Quaternion q = glm::normalize(world);
  // Removes the parent's turn from the wanted one: if both are 90 degrees about the same axis, the
  // local rotation is identity.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetForward(const Vector3& dir) {
  // So short a vector gives no reliable direction to look along.
  if (Vec3::Magnitude(dir) < 1e-6f) return;
  SetRotation(Quat::LookRotation(dir, Vec3::up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // Scale first, then rotation, then offset: with scale 2, no rotation and position x = 1, local x
  // = 3 becomes 7 in the parent's space.
  Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 s = localScale_;
  // An axis scaled to almost zero cannot be inverted, so its result is 0 rather than infinite.
  // InverseTransformPoint otherwise undoes the steps in reverse: (7 - 1) / 2 = 3.
  auto safe = [](float v) { return std::abs(v) < 1e-12f ? 0.f : 1.f / v; };
  return Vector3(safe(s.x), safe(s.y), safe(s.z)) * (glm::inverse(localRotation_) * (p - localPosition_));
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = glm::translate(Matrix4x4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // A Self delta is turned by the rotation but not scaled, so its length stays in world units.
  SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion r = Quat::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 dir = worldTarget - position();
  if (Vec3::Magnitude(dir) < 1e-6f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make the hierarchy unwalkable; the parent stays as it was.
  if (newParent && newParent->IsChildOf(*this)) return;
  // The world pose, active state and scene must be read before the links change, since they can
  // depend on the old parent.
  Vector3 p = position();
  Quaternion q = rotation();
  Vector3 s = lossyScale();
  bool wasActive = gameObject_->activeInHierarchy();
  int scene = gameObject_->sceneHandle();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  Touch();
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(q);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    auto div = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
    // World scale 4 under a parent of scale 2 gives local 2; a parent axis near zero keeps the
    // world value undivided. No Touch is needed because SetRotation has just counted a change and
    // no pose was read since.
    localScale_ = Vector3(div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z));
  }
  // Comes last so that callbacks see the final parent and pose.
  gameObject_->OnParentChanged(wasActive, scene);
}

// Takes one name per round: "a/b" looks for a, then for b below it. The first child with a
// matching name wins, and a later namesake is not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject_->name == head) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this transform and counts as not found.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

std::weak_ptr<Object> Transform::lifetimeOwner() const { return gameObject_->weak_from_this(); }
