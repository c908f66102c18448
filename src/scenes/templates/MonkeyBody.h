#pragma once
// The monkey's body, shared by the player's and the AI's templates: a skinned model with its
// animator (MonkeyModelBody.h), or primitive shapes when the model cannot be read. Either way a
// head, two arms, each a shoulder-elbow-hand chain whose LimbReach rig reaches for a hand target,
// plus a ray origin per hand for HandPlacement. The root's pivot is at the feet; the monkey
// stands about 1.6 units tall at scale 1 and faces +Z.
//
// The hand targets are not children of the root: HandPlacement plants them in the world and they
// must stay put while the monkey moves. They are destroyed with the monkey.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

class AudioClip;
class HandPlacement;

class Animator;
class AudioSource;
class GameObject;
class LimbReach;
class Renderer;
class SkinnedMeshRenderer;
class Outline;

// Items on the head sit in a frame at the head's centre, this far below the crown.
inline constexpr float kHeadCentreBelowCrown = 0.25f;

struct MonkeyBodyOptions {
  Color fur{0.55f, 0.34f, 0.18f};          // body, arms, tail
  Color face{0.93f, 0.78f, 0.62f};         // face and hands
  std::string skinTexture = "monkey_fur";  // "_BaseMap" of the body material
  float scale = 1;                         // uniform, on the body (the pivot stays at the feet)
  // The model in assets/models/ (without ".glb"); primitive shapes when it cannot be read.
  std::string model = "monkey";
  Vector3 outfitFit{1};  // scale of the clothes made for the primitive torso, on this model

  // A hunter: an upright brown monkey, a little bigger.
  static MonkeyBodyOptions Monkey();
  // A runner: the black gorilla the hunter's hint speaks of, bulky and on its knuckles.
  static MonkeyBodyOptions Gorilla();
};

struct MonkeyBody {
  Ref<Transform> root;
  Ref<Transform> body;  // the visible body, under the root (turn this to turn the look only)
  Ref<Transform> head;
  Ref<Transform> eyes;         // a point between the eyes, facing forward; still while the head moves
  Ref<Transform> eyeSocket;    // where glasses sit, moving with the head (empty: at eyes)
  Ref<Transform> outfitPoint;  // where clothes sit, moving with the torso (empty: at body)
  Ref<Transform> tail;         // empty on a model without one
  Ref<Transform> leftShoulder, rightShoulder;
  Ref<Transform> leftHand, rightHand;              // the ends of the arm chains
  Ref<Transform> leftHandCast, rightHandCast;      // ray origins, pointing forward and down
  Ref<Transform> leftHandTarget, rightHandTarget;  // world-space targets the arms reach for
  Ref<LimbReach> leftArm, rightArm;                // the rigs that bend the arms toward them
  Ref<Animator> animator;                          // the model's clips; empty on primitive shapes
  float height = 1.6f;                             // units from the feet to the crown, at scale 1
  Ref<SkinnedMeshRenderer> bodyRenderer;           // the skin material instance (texture under "_BaseMap")
  std::vector<Ref<Renderer>> renderers;            // every renderer of the monkey
  Ref<Outline> outline;                            // off until the match switches it on
  Ref<AudioSource> voiceSource;                    // screams
  Ref<AudioSource> effectSource;                   // jumps, punches, poofs
};

// The body's fur material: the options' skin texture under "_BaseMap".
MaterialPtr MonkeyFur(const MonkeyBodyOptions& options);

// Builds the body under `root` (a template's root) and returns its parts.
MonkeyBody BuildMonkeyBody(GameObject& root, const MonkeyBodyOptions& options);

// The sounds every monkey makes, the player's and the AI's alike; made once, shared.
struct MonkeyClips {
  std::shared_ptr<const AudioClip> scream1, scream2, jump, punch, caught;
};
const MonkeyClips& MonkeySounds();

// Adds HandPlacement to `root` with the body's hand casts and targets wired; the caller sets who
// owns it and how far it reaches.
HandPlacement& AddHandPlacement(GameObject& root, const MonkeyBody& body);
