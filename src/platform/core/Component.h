#pragma once
// A part attached to a game object. Components receive the lifecycle callbacks listed in
// Behaviour.h; plain components (rigid bodies, colliders, renderers) use only Awake, OnEnable,
// OnDisable and OnDestroy to join and leave their subsystem.
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

class Collider;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  std::string_view tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }

  // Components that can be switched off (behaviours, colliders, agents) use these; a plain
  // component stays enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame calls a behaviour does not override are called once: the base body marks them,
  // and the engine skips them from then on.
  virtual void FixedUpdate() { lacks_ |= kLacksFixedUpdate; }
  virtual void Update() { lacks_ |= kLacksUpdate; }
  virtual void LateUpdate() { lacks_ |= kLacksLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Behaviours join the per-frame lists (Start, FixedUpdate, Update, LateUpdate); plain
  // components do not.
  virtual bool receivesUpdates() const { return false; }

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool pendingAwake_ = false;  // made inside a construction batch; Awake waits for its end
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
  enum : unsigned char { kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4 };
  unsigned char lacks_ = 0;  // per-frame calls found not overridden
};

// The inline and template members above need the whole GameObject; including it here lets a
// component's source include only its own header.
#include "platform/core/GameObject.h"
