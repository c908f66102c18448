/*
 * Works out an object's effective active state and scene from its chain of parents. SetActive and
 * OnParentChanged notify the current engine only when that active state flips for an object not
 * destroyed. Lookups by name or tag scan the engine's object list, passing over inactive and
 * destroyed objects.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

GameObject& GameObject::Create(std::string name) { return Engine::Current().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view n) {
  for (auto& go : Engine::Current().objects())
    if (!go->IsDestroyed() && go->activeInHierarchy() && go->name == n) return go.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (auto& go : Engine::Current().objects())
    if (!go->IsDestroyed() && go->activeInHierarchy() && go->tag == t) return go.get();
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // Under an inactive parent the flag is stored but not announced, since the object stays inactive
  // either way.
  bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
  activeSelf_ = on;
  if (!parentActive || IsDestroyed()) return;
  if (on)
    Engine::Current().OnActivated(*this);
  else
    Engine::Current().OnDeactivated(*this);
}

int GameObject::sceneHandle() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().sceneHandle_;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  c->gameObject_ = this;
  components_.push_back(c);
  Engine::Current().OnAttached(*c);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy, int previousScene) {
  // Scene lookups read the root's handle, so an object that becomes a root must take over the
  // scene passed in here.
  if (!transform_.parent()) sceneHandle_ = previousScene;
  bool now = activeInHierarchy();
  if (now == wasActiveInHierarchy || IsDestroyed()) return;
  if (now)
    Engine::Current().OnActivated(*this);
  else
    Engine::Current().OnDeactivated(*this);
}
