/*
 * Builds the menu's moving scenery and keeps it still where graphics run in software. Monkeys are
 * stopped once, when they are made, while Bobbing checks on each update.
 */
#include "scenes/menus/MenuLife.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/Time.h"
#include "platform/models/Animator.h"
#include "platform/models/ModelInstance.h"
#include "platform/models/ModelLibrary.h"
#include "scenes/templates/MonkeyBody.h"

void Bobbing::Start() { rest_ = transform().localPosition(); }

void Bobbing::LateUpdate() {
  // Returns before the clock advances, so the motion resumes where it stopped instead of jumping.
  if (!Engine::Current().presenting() || SystemInfo::graphicsDeviceIsSoftware()) return;
  time_ += Time::unscaledDeltaTime();
  const float angle = 6.2831853f * (cyclesPerSecond * time_ + phase);
  // Set from the rest position rather than added to the last one, so the bob cannot drift. Phase
  // 0.25 starts at the top.
  transform().SetLocalPosition(rest_ + Vector3(0, amplitude * std::sin(angle), 0));
  transform().SetLocalRotation(Quat::Euler(0, turnDegreesPerSecond * time_ + 360 * phase, 20));
}

GameObject& AddMenuMonkey(bool hunter, const Vector3& at, float yaw) {
  GameObject& root = GameObject::Create(hunter ? "MenuHunter" : "MenuRunner");
  root.transform().SetPosition(at);
  root.transform().SetRotation(Quat::Euler(0, yaw, 0));
  const MonkeyBody body = BuildMonkeyBody(root, hunter ? MonkeyBodyOptions::Monkey() : MonkeyBodyOptions::Gorilla());
  if (body.animator && SystemInfo::graphicsDeviceIsSoftware()) body.animator->SetEnabled(false);
  return root;
}

bool AddBobbingBanana(Transform& parent, float phase) {
  const ModelPtr props = ModelLibrary::Get("props");
  if (!props) return false;
  GameObject& look = GameObject::Create("BananaLook");
  look.transform().SetParent(&parent, false);
  // A model without a drawable "Banana" leaves nothing behind, and false lets the caller put its
  // sphere there instead.
  if (InstantiateModel(*props, look.transform(), "Banana").renderers.empty()) {
    Object::Destroy(look);
    return false;
  }
  look.AddComponent<Bobbing>().phase = phase;
  return true;
}
