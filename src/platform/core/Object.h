#pragma once
// The base of everything the engine owns: game objects and their components.
// Objects are owned by the engine (game objects) or by their game object (components) through
// shared pointers; everyone else holds a Ref, which reads empty once the object is destroyed.
#include <cstdint>
#include <memory>

class GameObject;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t GetInstanceID() const { return instanceId_; }
  // True once the destruction has been carried out (Destroy defers it to the end of the frame).
  bool IsDestroyed() const { return destroyed_; }

  // Destroys a game object (with its children) or a single component at the end of the frame,
  // or after `delay` seconds of game time.
  static void Destroy(Object& obj, float delay = 0);
  static void Destroy(Object* obj, float delay = 0) {
    if (obj) Destroy(*obj, delay);
  }
  // Keeps the root of this object's hierarchy alive across single scene loads.
  static void DontDestroyOnLoad(Object& obj);

 private:
  friend class Engine;
  std::uint64_t instanceId_;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
};
