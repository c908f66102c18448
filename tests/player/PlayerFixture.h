#pragma once
// A small physics stage for the player's monkey on the manual clock: a floor, an optional
// climbable wall, a main camera, and a monkey built the way the templates build it (pivot at the
// feet, rotation frozen, only the added gravity acting). One frame is one physics step.
#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "player/TPMovementRB.h"

class PlayerStage : public ::testing::Test {
 protected:
  PlayerStage() : input(std::make_shared<ScriptedInput>()) {
    Input::AddSource(input);
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60}, Layer::Ground);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    camera = cam.transform();
  }

  static GameObject& Box(const char* name, const Vector3& at, const Vector3& size, int layer) {
    GameObject& go = GameObject::Create(name);
    go.layer = layer;
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>(size);
    return go;
  }

  TPMovementRB& Monkey(const Vector3& at, bool chaser = false) {
    GameObject& go = GameObject::Create("player");
    go.layer = chaser ? Layer::Hunter : Layer::Runner;
    go.transform().SetPosition(at);
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetFreezeRotation(true);
    go.AddComponent<CapsuleCollider>(0.35f, 1.6f, Vector3(0, 0.8f, 0));
    GameObject& probe = GameObject::Create("WallProbe");
    probe.transform().SetParent(&go.transform(), false);
    probe.transform().SetLocalPosition({0, 1.0f, 0.3f});
    auto& m = go.AddComponent<TPMovementRB>();
    m.isChaser = chaser;
    m._groundLayer = LayerMask::GetMask("Ground");
    m.climbLayer = LayerMask::GetMask("Wall");
    m.castPoint = probe.transform();
    m.castLength = 0.45f;
    m.timeIntervalSfx = 5;
    return m;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(Time::fixedDeltaTime());
  }
  void Stick(float horizontal, float vertical) {
    input->SetAxis("Horizontal", horizontal);
    input->SetAxis("Vertical", vertical);
  }
  static Vector3 Velocity(TPMovementRB& m) { return m._rigidbody->velocity(); }
  static float Yaw(TPMovementRB& m) { return m.transform().eulerAngles().y; }

  Engine engine;
  std::shared_ptr<ScriptedInput> input;
  Ref<Transform> camera;
};
