/*
 * Runs each physics test inside an engine it owns, with time moving only when Steps is called. Box
 * and Ball create an object, place it and then give it a collider; Body adds a rigidbody to such
 * an object afterwards. The builders are static and hand back references, so tests chain further
 * settings onto them.
 */
#pragma once
// A fresh engine per test and small builders for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// Writes the name of every collider whose object enters one of this object's triggers.
class TriggerLog : public Behaviour {
 public:
  std::vector<std::string> entered;
  // One entry per call, so a name listed twice means two separate enters.
  void OnTriggerEnter(Collider& other) override { entered.push_back(other.gameObject().name); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;

  // Advances by whole fixed steps, independent of the real clock: 50 steps of 0.02 s are one
  // simulated second.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(Time::fixedDeltaTime());
  }
  static GameObject& Box(const std::string& name, const Vector3& at, const Vector3& size, int layer = 0,
                         bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    go.layer = layer;
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>(size).SetIsTrigger(trigger);
    return go;
  }
  static GameObject& Ball(const std::string& name, const Vector3& at, float radius, int layer = 0,
                          bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    go.layer = layer;
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>(radius).SetIsTrigger(trigger);
    return go;
  }
  static Rigidbody& Body(GameObject& go, float mass = 1, bool gravity = true) {
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    rb.SetUseGravity(gravity);
    return rb;
  }
  // Keeps the order and any duplicates of the query's result, so comparing with a list checks
  // both.
  static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name);
    return out;
  }
};
