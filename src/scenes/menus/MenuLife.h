#pragma once
// What lives behind the menus: the two monkeys standing idle and bananas that bob and turn. All
// of it only looks; nothing the menus do reads it. Where the GL renderer draws in software, it
// all holds still (the monkeys in their rest pose), so that the menu is a still picture the
// window does not draw again: there a moving menu would take several cores.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class GameObject;
class Transform;

// Bobs its object up and down by `amplitude` units and turns it about Y, on shown frames only.
class Bobbing : public Behaviour {
 public:
  float amplitude = 0.12f;  // units
  float cyclesPerSecond = 0.4f;
  float turnDegreesPerSecond = 40;
  float phase = 0;  // of a cycle, 0..1, so a group does not bob in step

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Vector3 rest_{0};
  float time_ = 0;
};

// A runner's gorilla or a hunter's monkey standing at `at` (feet), turned `yaw` degrees, idling.
GameObject& AddMenuMonkey(bool hunter, const Vector3& at, float yaw);
// The props model's banana under `parent`, bobbing from phase `phase`; false without the model.
bool AddBobbingBanana(Transform& parent, float phase);
