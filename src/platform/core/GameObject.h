#pragma once
// A named object in a scene: tag, layer, active flag, one Transform and its components.
// Game objects are made with GameObject::Create or Instantiate and owned by the engine; hold them
// by reference for the current call or by Ref<GameObject> beyond it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

struct Scene;

class GameObject final : public Object {
 public:
  // Makes an active, empty object at the world origin, in the scene being built or else the
  // active scene.
  static GameObject& Create(std::string name = "GameObject");
  // The first active object with that name or tag; nullptr when none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // The scene this object's root belongs to.
  int sceneHandle() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The first component of type T on this object (by dynamic type), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // Whether a behaviour (not destroyed) is attached: GetComponent<Behaviour>() != nullptr, kept
  // as a count so the physics can ask it for every trigger pair each step.
  bool hasBehaviour() const { return behaviourCount_ > 0; }

  // Use Create; public only for the engine's shared-pointer construction.
  explicit GameObject(std::string objectName);

 private:
  friend class Engine;
  friend class Transform;
  void Attach(std::shared_ptr<Component> c);
  void OnParentChanged(bool wasActiveInHierarchy, int previousScene);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  int sceneHandle_ = 0;
  int behaviourCount_ = 0;  // attached behaviours not destroyed
};

// Component helpers that need GameObject's definition.
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline std::string_view Component::tag() const { return gameObject_->tag; }
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
