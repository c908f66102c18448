#include "scenes/templates/MonkeyBody.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace {

// Destroys the world-space hand targets together with the monkey that owns them.
class DestroyHandTargets : public Component {
 public:
  std::vector<Ref<GameObject>> targets;

 protected:
  void OnDestroy() override {
    for (auto& t : targets)
      if (t) Object::Destroy(*t);
  }
};

Transform& Part(Transform& parent, const char* name, const Vector3& localPosition) {
  GameObject& go = GameObject::Create(name);
  go.layer = parent.gameObject().layer;
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(localPosition);
  return go.transform();
}

struct Arm {
  Transform* shoulder;
  Transform* hand;
  Transform* cast;
  Transform* target;
};

// side: -1 left, +1 right.
Arm BuildArm(Transform& body, Transform& root, float side, const char* prefix) {
  std::string p = prefix;
  Transform& shoulder = Part(body, (p + "Shoulder").c_str(), {0.32f * side, 1.05f, 0});
  Transform& elbow = Part(shoulder, (p + "Elbow").c_str(), {0.12f * side, -0.35f, 0.05f});
  Transform& hand = Part(elbow, (p + "Hand").c_str(), {0.04f * side, -0.35f, 0.05f});
  // Casts from chest height, forward and down, so on the ground a ray finds the floor in front
  // and against a wall it finds the wall.
  Transform& cast = Part(body, (p + "HandCast").c_str(), {0.3f * side, 0.9f, 0.2f});
  cast.SetLocalRotation(Quat::Euler(35, 0, 0));
  GameObject& target = GameObject::Create(p + "HandTarget");
  target.transform().SetPosition(root.TransformPoint({0.35f * side, 0.05f, 0.35f}));
  return {&shoulder, &hand, &cast, &target.transform()};
}

}  // namespace

MonkeyBodyOptions MonkeyBodyOptions::Monkey() { return {}; }

MonkeyBodyOptions MonkeyBodyOptions::Gorilla() {
  MonkeyBodyOptions o;
  o.fur = {0.08f, 0.08f, 0.09f};
  o.face = {0.25f, 0.22f, 0.22f};
  o.skinTexture = "gorilla_fur";
  o.scale = 1.15f;
  return o;
}

MonkeyBody BuildMonkeyBody(GameObject& root, const MonkeyBodyOptions& options) {
  MonkeyBody parts;
  Transform& rootT = root.transform();
  parts.root = rootT;
  Transform& body = Part(rootT, "Body", Vec3::zero);
  body.SetLocalScale(Vector3(options.scale));
  parts.body = body;
  Transform& head = Part(body, "Head", {0, 1.3f, 0.02f});
  parts.head = head;
  parts.eyes = Part(head, "Eyes", {0, 0.08f, 0.2f});
  parts.tail = Part(body, "Tail", {0, 0.55f, -0.3f});

  Arm left = BuildArm(body, rootT, -1, "Left");
  Arm right = BuildArm(body, rootT, +1, "Right");
  parts.leftShoulder = left.shoulder;
  parts.rightShoulder = right.shoulder;
  parts.leftHand = left.hand;
  parts.rightHand = right.hand;
  parts.leftHandCast = left.cast;
  parts.rightHandCast = right.cast;
  parts.leftHandTarget = left.target;
  parts.rightHandTarget = right.target;
  auto& cleanup = root.AddComponent<DestroyHandTargets>();
  cleanup.targets = {&left.target->gameObject(), &right.target->gameObject()};
  return parts;
}
