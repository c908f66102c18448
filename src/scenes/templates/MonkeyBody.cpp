/*
 * Builds a monkey's visible body and supplies the materials, looks, hand wiring and sounds that go
 * with it. BuildMonkeyBody makes a scaled body object under the root, tries the model first and
 * falls back to primitive shapes. Both ways fill the same MonkeyBody record, which callers then
 * use to wire animation and hands. In the fallback, Builder creates the shapes and arm chains, and
 * FinishMonkeyBody runs last because it takes both arms and the head.
 */
#include "scenes/templates/MonkeyBody.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/HandPlacement.h"
#include "scenes/templates/MonkeyModelBody.h"
#include "scenes/templates/MonkeyParts.h"

namespace {

// Scales the colour and keeps alpha: red 0.55 at 0.7 becomes 0.385.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Builds the parts from primitive shapes and remembers every renderer and the two surface
// materials.
class Builder {
 public:
  // Keeps a reference to the parts, so they must outlive the builder.
  Builder(MonkeyBody& parts, const MonkeyBodyOptions& options) : parts_(parts) {
    fur_ = MonkeyFur(options);
    face_ = Material::Create("MonkeyFace", options.face);
  }

  // A part drawn with a primitive; `face` picks the face material over the fur.
  template <class R = MeshRenderer>
  Transform& Shape(Transform& parent, const std::string& name, const Vector3& localPosition, MeshKind kind,
                   const Vector3& size, bool face = false) {
    Transform& t = MonkeyPart(parent, name, localPosition);
    auto& r = t.gameObject().AddComponent<R>();
    // The size goes into the mesh and not into the transform's scale, so children such as the
    // muzzle on the head are not stretched by it.
    r.mesh = Mesh::Primitive(kind, size, name);
    r.SetSharedMaterial(face ? face_ : fur_);
    r.material();  // each monkey wears its own instance, so a skin change touches it alone
    parts_.renderers.push_back(Ref<Renderer>(&r));
    // Only the torso is drawn with a SkinnedMeshRenderer, which makes it the renderer whose skin
    // can be changed; for other types this line is compiled out.
    if constexpr (std::is_same_v<R, SkinnedMeshRenderer>) parts_.bodyRenderer = &r;
    return t;
  }

  // side: -1 left, +1 right.
  MonkeyArm BuildArm(Transform& body, Transform& root, float side, const std::string& prefix) {
    // Multiplying x by side mirrors the arm, so one set of offsets serves both.
    Transform& shoulder = MonkeyPart(body, prefix + "Shoulder", {0.32f * side, 0.95f, 0});
    // Long arms, as a monkey's: from the shoulder the hands reach the ground in front of the feet.
    Shape(shoulder, prefix + "UpperArm", {0.06f * side, -0.24f, 0.05f}, MeshKind::Capsule, {0.14f, 0.52f, 0.14f});
    // Hangs from the shoulder and not from the upper arm shape, so the joints form their own
    // chain. Heights add up down it: 0.95 - 0.48 - 0.48 = -0.01, which puts the hand's centre at
    // ground level, 0.2 in front of the shoulder.
    Transform& elbow = MonkeyPart(shoulder, prefix + "Elbow", {0.12f * side, -0.48f, 0.1f});
    Shape(elbow, prefix + "LowerArm", {0.02f * side, -0.24f, 0.05f}, MeshKind::Capsule, {0.12f, 0.5f, 0.12f});
    Transform& hand =
        Shape(elbow, prefix + "Hand", {0.04f * side, -0.48f, 0.1f}, MeshKind::Sphere, Vector3(0.16f), true);
    // The 0.9 is the chest height; the model body passes the rest height of its upper arm joint
    // instead.
    return WireArm(body, root, side, prefix, 0.9f, shoulder, elbow, hand);
  }

 private:
  MonkeyBody& parts_;
  MaterialPtr fur_;
  MaterialPtr face_;
};

// Today's look when no model can be read: capsules and spheres.
void BuildPrimitiveBody(GameObject& root, Transform& body, MonkeyBody& parts, const MonkeyBodyOptions& options) {
  Builder b(parts, options);
  Transform& rootT = root.transform();
  b.Shape<SkinnedMeshRenderer>(body, "Torso", {0, 0.75f, 0}, MeshKind::Capsule, {0.6f, 1.0f, 0.5f});
  b.Shape(body, "Belly", {0, 0.7f, 0.2f}, MeshKind::Sphere, Vector3(0.4f), true);
  // The top of the head is at 1.38 + 0.23 = 1.61, in line with the default height of 1.6 in
  // MonkeyBody.
  Transform& head = b.Shape(body, "Head", {0, 1.38f, 0.02f}, MeshKind::Sphere, Vector3(0.46f));
  parts.head = head;
  b.Shape(head, "Muzzle", {0, -0.05f, 0.19f}, MeshKind::Sphere, Vector3(0.24f), true);
  b.Shape(head, "LeftEar", {-0.24f, 0.04f, 0}, MeshKind::Sphere, Vector3(0.14f), true);
  b.Shape(head, "RightEar", {0.24f, 0.04f, 0}, MeshKind::Sphere, Vector3(0.14f), true);
  // Sits on the head here, whereas the model body puts it on the body.
  parts.eyes = MonkeyPart(head, "Eyes", {0, 0.08f, 0.2f});
  Transform& tail = b.Shape(body, "Tail", {0, 0.45f, -0.35f}, MeshKind::Cylinder, {0.07f, 0.6f, 0.07f});
  tail.SetLocalRotation(Quat::Euler(-50, 0, 0));
  parts.tail = tail;
  b.Shape(body, "LeftFoot", {-0.16f, 0.06f, 0.06f}, MeshKind::Sphere, Vector3(0.16f), true);
  b.Shape(body, "RightFoot", {0.16f, 0.06f, 0.06f}, MeshKind::Sphere, Vector3(0.16f), true);

  auto left = b.BuildArm(body, rootT, -1, "Left");
  auto right = b.BuildArm(body, rootT, +1, "Right");
  FinishMonkeyBody(root, parts, left, right, head);
}

}  // namespace

MaterialPtr MonkeyFur(const MonkeyBodyOptions& options) {
  MaterialPtr fur = Material::Create("MonkeyFur", Color::white());
  // The white base colour leaves the texture untinted, so the noise shows the fur colour and its
  // 0.7 shade as they are.
  fur->SetMainTexture(
      Texture::Create(options.skinTexture, TexturePattern::Noise, options.fur, Shade(options.fur, 0.7f)));
  return fur;
}

MonkeyBodyOptions MonkeyBodyOptions::Monkey() {
  MonkeyBodyOptions o;
  o.scale = 1.15f;
  o.outfitFit = {0.7f, 1, 0.8f};
  return o;
}

// Scale stays at the default 1; the bulk comes from the model, and the wider outfitFit makes
// clothes follow it.
MonkeyBodyOptions MonkeyBodyOptions::Gorilla() {
  MonkeyBodyOptions o;
  o.fur = {0.08f, 0.08f, 0.09f};
  o.face = {0.25f, 0.22f, 0.22f};
  o.skinTexture = "gorilla_fur";
  o.model = "gorilla";
  o.outfitFit = {1.1f, 1, 1.05f};
  return o;
}

MonkeyBody BuildMonkeyBody(GameObject& root, const MonkeyBodyOptions& options) {
  MonkeyBody parts;
  Transform& rootT = root.transform();
  parts.root = rootT;
  Transform& body = MonkeyPart(rootT, "Body", Vec3::zero);
  // Scaling the body and not the root leaves colliders on the root in plain units.
  body.SetLocalScale(Vector3(options.scale));
  parts.body = body;
  // A false return means nothing was built, so the shapes never double up with a model.
  if (!BuildModelBody(root, body, parts, options)) BuildPrimitiveBody(root, body, parts, options);
  return parts;
}

HandPlacement& AddHandPlacement(GameObject& root, const MonkeyBody& body) {
  auto& hands = root.AddComponent<HandPlacement>();
  hands.rightHandCast = body.rightHandCast;
  hands.leftHandCast = body.leftHandCast;
  hands.Target_r = body.rightHandTarget;
  hands.Target_l = body.leftHandTarget;
  return hands;
}

// The clips are made on the first call. Their order must match the fields of MonkeyClips, since
// they are filled in by position.
const MonkeyClips& MonkeySounds() {
  static const MonkeyClips clips{AudioClip::Create("MonkeyScream1", 0.7f, "scream_a"),
                                 AudioClip::Create("MonkeyScream2", 0.7f, "scream_b"),
                                 AudioClip::Create("Jump", 0.3f, "jump"), AudioClip::Create("Punch", 0.15f, "punch"),
                                 AudioClip::Create("Caught", 0.5f, "caught")};
  return clips;
}
