/*
 * Builds the parts a monkey has however it is drawn. WireArm prepares one side and returns
 * pointers to it; FinishMonkeyBody takes both sides, copies them into the MonkeyBody and adds the
 * outline, the audio sources and the clean-up. The hand targets have no parent, so destroying the
 * monkey does not take them along and DestroyHandTargets on the root does it.
 */
#include "scenes/templates/MonkeyParts.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/limbs/LimbReach.h"
#include "platform/outline/Outline.h"

namespace {
// Destroys the world-space hand targets together with the monkey that owns them.
class DestroyHandTargets : public Component {
 public:
  std::vector<Ref<GameObject>> targets;

 protected:
  void OnDestroy() override {
    // An entry can be empty by now, so each is tested before it is destroyed.
    for (auto& t : targets)
      if (t) Object::Destroy(*t);
  }
};

AudioSource& Audio(Transform& parent, const std::string& name) {
  auto& source = MonkeyPart(parent, name, Vec3::zero).gameObject().AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.spatialBlend = 1;  // a monkey is heard where it is
  return source;
}
}  // namespace

Transform& MonkeyPart(Transform& parent, const std::string& name, const Vector3& localPosition) {
  GameObject& go = GameObject::Create(name);
  go.layer = parent.gameObject().layer;
  // Parented before it is placed, because the position is relative to the parent.
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(localPosition);
  return go.transform();
}

MonkeyArm WireArm(Transform& body, Transform& root, float side, const std::string& prefix, float chest,
                  Transform& shoulder, Transform& elbow, Transform& hand) {
  // Casts from chest height, forward and down, so on the ground a ray finds the floor in front
  // and against a wall it finds the wall.
  Transform& cast = MonkeyPart(body, prefix + "HandCast", {0.3f * side, chest, 0.2f});
  cast.SetLocalRotation(Quat::Euler(35, 0, 0));
  GameObject& target = GameObject::Create(prefix + "HandTarget");
  // The target has no parent, so the point is turned from the root's space into the world's: for
  // side -1 it lies 0.35 to the left, 0.05 up and 0.35 ahead of the root.
  target.transform().SetPosition(root.TransformPoint({0.35f * side, 0.05f, 0.35f}));
  auto& rig = shoulder.gameObject().AddComponent<LimbReach>();
  rig.shoulder = shoulder;
  rig.elbow = elbow;
  rig.hand = hand;
  rig.target = target.transform();
  return {&shoulder, &hand, &cast, &target.transform(), &rig};
}

void FinishMonkeyBody(GameObject& root, MonkeyBody& parts, const MonkeyArm& left, const MonkeyArm& right,
                      Transform& head) {
  parts.leftShoulder = left.shoulder;
  parts.rightShoulder = right.shoulder;
  parts.leftHand = left.hand;
  parts.rightHand = right.hand;
  parts.leftHandCast = left.cast;
  parts.rightHandCast = right.cast;
  parts.leftHandTarget = left.target;
  parts.rightHandTarget = right.target;
  parts.leftArm = left.rig;
  parts.rightArm = right.rig;
  auto& outline = root.AddComponent<Outline>();
  outline.outlineColor = {1, 0.85f, 0.2f};
  // Starts switched off, so a new monkey shows no outline until something enables it.
  outline.SetEnabled(false);
  parts.outline = outline;
  parts.voiceSource = Audio(head, "Voice");
  parts.effectSource = Audio(head, "Effects");
  auto& cleanup = root.AddComponent<DestroyHandTargets>();
  // Both targets are dereferenced here, so each arm must come filled in, as WireArm returns it.
  cleanup.targets = {&left.target->gameObject(), &right.target->gameObject()};
}
