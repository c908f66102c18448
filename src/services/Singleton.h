#pragma once
// A component type of which one instance serves the whole run: T derives from Singleton<T> and
// asks T::Instance(). The first call finds the instance in the loaded scenes, or makes one on a
// new object "~<type name>" that survives scene loads; once any instance of T has been
// destroyed (as at quitting), Instance() warns and returns nullptr for good. The state is per
// type and per engine; the lookup runs under a lock, released on every path. A T that
// overrides OnDestroy calls Singleton<T>::OnDestroy.
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

// The readable name of a type ("StoreLink").
std::string SingletonTypeName(const std::type_info& type);

template <class T>
class Singleton : public Behaviour {
 public:
  static T* Instance() {
    State& s = Engine::Current().Service<State>();
    const std::string type = SingletonTypeName(typeid(T));
    if (s.applicationIsQuitting) {
      Debug::LogWarning("[Singleton] Instance '" + type +
                        "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard lock(s._lock);
    if (s._instance) return s._instance.get();
    s._instance = FindObjectOfType<T>();
    if (FindObjectsOfType<T>().size() > 1) {
      Debug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
          "scene might fix it.");
      return s._instance.get();
    }
    if (!s._instance) {
      GameObject& holder = GameObject::Create("~" + type);
      s._instance = holder.AddComponent<T>();
      Object::DontDestroyOnLoad(holder);
      Debug::Log("[Singleton] An instance of " + type + " is needed in the scene, so '" + holder.name +
                 "' was created with DontDestroyOnLoad.");
    } else {
      Debug::Log("[Singleton] Using instance already created: " + s._instance->gameObject().name);
    }
    return s._instance.get();
  }

 protected:
  void OnDestroy() override { Engine::Current().Service<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> _instance;
    std::mutex _lock;
    bool applicationIsQuitting = false;
  };
};
