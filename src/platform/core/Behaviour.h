#pragma once
// The base of the game's components: lifecycle callbacks, resumable routines and calls by name.
//
// Order of callbacks
// ------------------
// Creation (AddComponent, Instantiate, a scene load):
//   Awake    once, when the component exists and its object is active in the hierarchy. For an
//            object created inactive, at its first activation. Inside a template or scene build
//            every Awake waits for the build to finish, so fields wired by the builder are set.
//   OnEnable right after Awake, and at every later activation, while the component is enabled.
//   Start    once, before the component's first FixedUpdate or Update (on the next start point of
//            the frame: before the fixed steps, and again before Update), if still active and
//            enabled then; otherwise at the first start point after it becomes so.
// Each frame (Engine::Frame; the order is the table kFrame in Engine.cpp):
//   1. pending scene loads      5. Update
//   2. input                    6. calls by name (Invoke), then resumed routines
//   3. Start of new components  7. LateUpdate
//   4. fixed steps, 0..n times: 8. tweens, then navigation agents
//        FixedUpdate, physics   9. deferred destruction: OnDisable, then OnDestroy
//        step, OnTriggerEnter;  10. the camera rig
//      then Start again         11. end of frame (finished sounds are dropped)
// Within one step, components are called in the order they were created.
// Deactivation (SetActive(false), or a parent's): OnDisable on each enabled component of the
//   subtree, parents first; the subtree's routines stop. Disabling a component calls OnDisable
//   only; its routines and calls by name go on.
// Destruction: OnDisable (when enabled and active), then OnDestroy (when it was awoken), at the end
//   of the frame; a single scene load destroys at once, before the new scene's Awake.
// OnApplicationPause / OnApplicationFocus reach every active behaviour when the app is sent to
//   the background or loses focus, and again when it comes back.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Starts a routine; it runs at once up to its first wait. Starting on an inactive object logs an
  // error and does nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  // Calls by name. A behaviour registers the names it can be called by (RegisterInvokable);
  // Invoke with an unknown name logs an error. Times are game time (they hold at time scale 0).
  // Calls go on while the behaviour is disabled or its object inactive, and end with the object.
  void Invoke(std::string_view method, float delay);
  // First call after `delay`, then every `repeatRate` seconds; every due call is made, in order.
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

 protected:
  Behaviour() = default;
  void RegisterInvokable(std::string name, std::function<void()> call);
  bool receivesUpdates() const override { return true; }

 private:
  friend class Engine;
  std::unordered_map<std::string, std::function<void()>> invokables_;
};

template <class T>
concept BehaviourType = std::is_base_of_v<Behaviour, T>;
