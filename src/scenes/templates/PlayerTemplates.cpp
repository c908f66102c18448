#include "scenes/templates/PlayerTemplates.h"

#include "match/CharacterTrigger.h"
#include "match/PickUpObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SeeThrough.h"
#include "player/HandPlacement.h"
#include "player/TPMovementRB.h"
#include "scenes/templates/MonkeyAnimation.h"
#include "scenes/templates/MonkeyBody.h"
#include "scenes/templates/PlayerMarker.h"
#include "scenes/templates/SideMarker.h"
#include "scenes/templates/Wardrobe.h"

namespace {

constexpr float kRadius = 0.35f;                 // units, the capsule around the monkey
constexpr float kHeight = 1.6f;                  // units, feet to the top of the head
constexpr float kOwnSoundsFullVolumeWithin = 5;  // units: past the third-person camera

Transform& Point(Transform& parent, const char* name, const Vector3& local) {
  GameObject& go = GameObject::Create(name);
  go.layer = parent.gameObject().layer;
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(local);
  return go.transform();
}

// A trigger sphere on its own child object, moving with the monkey's body.
GameObject& TriggerChild(Transform& root, const char* name, float radius) {
  GameObject& go = GameObject::Create(name);
  go.layer = Layer::Trigger;
  go.transform().SetParent(&root, false);
  go.AddComponent<SphereCollider>(radius, Vector3(0, kHeight / 2, 0)).SetIsTrigger(true);
  return go;
}

TPMovementRB& BuildPlayer(GameObject& root, bool isChaser) {
  root.layer = isChaser ? Layer::Hunter : Layer::Runner;
  auto& rb = root.AddComponent<Rigidbody>();
  rb.SetMass(1);
  rb.SetUseGravity(false);
  rb.SetFreezeRotation(true);
  root.AddComponent<CapsuleCollider>(kRadius, kHeight, Vector3(0, kHeight / 2, 0));

  // Hunters are the monkeys, runners the black gorillas of the hunter's hint.
  MonkeyBody body = BuildMonkeyBody(root, isChaser ? MonkeyBodyOptions::Monkey() : MonkeyBodyOptions::Gorilla());
  AddSideMarker(body, isChaser, 1);
  AddPlayerMarker(root, isChaser);
  // The player's monkey wears what was equipped in the shop.
  AddCustomizations(root, body);
  // The camera follows a few units behind: the player's own monkey is heard at full volume.
  for (const Ref<AudioSource>& source : {body.voiceSource, body.effectSource})
    if (source) source->minDistance = kOwnSoundsFullVolumeWithin;
  root.AddComponent<SeeThrough>();  // the orbit camera fades the monkey when a wall pushes it close
  Transform& t = root.transform();
  auto& m = root.AddComponent<TPMovementRB>();
  m.isChaser = isChaser;
  m.soundSource = body.voiceSource;
  m.effectSource = body.effectSource;
  m.jumpEffect = MonkeySounds().jump;
  m.punchEffect = MonkeySounds().punch;
  m.monkeyScream1 = MonkeySounds().scream1;
  m.monkeyScream2 = MonkeySounds().scream2;
  m.timeIntervalSfx = 7;
  // A walk a little quicker than the AI runners and slower than the AI hunters; running outpaces
  // every AI monkey, so escaping a hunter, or closing on a runner, takes the run key.
  m._moveSpeed = isChaser ? 2.2f : 2.4f;
  m._runSpeed = isChaser ? 6.f : 5.f;
  m._groundLayer = LayerMask::GetMask("Default", "Ground", "Wall");
  m.climbLayer = LayerMask::GetMask("Wall");
  // Reaches just past the capsule in front of the chest: touching a wall it faces.
  m.castPoint = Point(t, "WallProbe", {0, 1.0f, 0.3f});
  m.castLength = 0.4f;
  m.fpsCamTarget = body.eyes;
  m.tpsCamTarget = Point(t, "TpsCamTarget", {0, 1.3f, 0});

  HandPlacement& hands = AddHandPlacement(root, body);
  hands.isAI = false;
  hands.controller = m;
  hands.castLength = 1.5f;
  hands.MaxArmDistance = 0.9f;
  hands.wallLayer = LayerMask::GetMask("Default", "Ground", "Wall");

  MonkeyAnimation& look = AddMonkeyAnimation(root, body);
  look.player = m;
  look.rb = rb;
  if (isChaser) {
    auto& trigger = TriggerChild(t, "CatchTrigger", 0.6f).AddComponent<CharacterTrigger>();
    trigger.isAI = false;
    trigger.controller = m;
  } else {
    GameObject& reach = TriggerChild(t, "PickUp", 0.6f);
    auto& pick = reach.AddComponent<PickUpObject>();
    pick.pickPos = Point(t, "CarryPoint", {0, 1.2f, -0.25f});
    pick.isAi = false;
    look.pickUp = pick;
  }
  return m;
}

}  // namespace

Prefab RunnerPlayerTemplate() {
  return Prefab("RunnerPlayer", [](GameObject& root) { BuildPlayer(root, false); });
}

Prefab HunterPlayerTemplate() {
  return Prefab("HunterPlayer", [](GameObject& root) { BuildPlayer(root, true); });
}
