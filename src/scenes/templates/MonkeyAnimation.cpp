/*
 * Turns game state into animation by comparing it with what the last completed Update saw: changes
 * play one-shot clips, while steady values go straight to the Animator. Result then holds a final
 * pose if a result panel is up, HoldBanana places the carried look between the hands, and the arm
 * rigs are switched last.
 */
#include "scenes/templates/MonkeyAnimation.h"

#include "ai/AI_Manager.h"
#include "game/IPickable.h"
#include "match/GameController.h"
#include "match/PickUpObject.h"
#include "match/UI_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/limbs/LimbReach.h"
#include "platform/models/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "player/TPMovementRB.h"
#include "scenes/templates/MonkeyBody.h"

namespace {
bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

void MonkeyAnimation::Update() {
  // Skipped frames leave the remembered state alone too, so the next shown frame compares against
  // the last shown one.
  if (!animator || !Engine::Current().presenting()) return;
  Animator& a = *animator;
  const bool chaser = player ? player->isChaser : ai && ai->isChaser;
  // With neither a player nor an AI set, the monkey counts as grounded.
  const bool grounded = player ? player->_isGrounded : !ai || ai->isGrounded;
  Vector3 v(0);
  if (agent && agent->enabled())
    v = agent->velocity();
  else if (rb)
    v = rb->velocity();
  a.speed = glm::length(Vector2(v.x, v.z));
  a.grounded = grounded;
  a.hanging = player && player->_isWallHanging;
  a.carrying = pickUp && pickUp->objectPicked;
  // Leaving the ground without rising faster than 0.5, as when stepping off a ledge, plays no
  // jump.
  if (wasGrounded_ && !grounded && v.y > 0.5f) a.Play("Jump");
  if (!wasGrounded_ && grounded) a.Play("Land");
  wasGrounded_ = grounded;

  const Vector3 position = transform().position();
  // Jail changes count only on a jump in position, so walking past the jail point plays nothing.
  // lastPosition_ starts at the origin, so a first frame far from it also counts as a jump.
  const bool put = glm::distance(position, lastPosition_) > kTeleport;
  lastPosition_ = position;
  if (const auto& game = GameController::instance; game && game->jailPoint && put) {
    const bool jailed = glm::distance(position, game->jailPoint->position()) < kJailRadius;
    if (jailed != jailed_) a.Play(jailed ? "Caught" : "Released");
    jailed_ = jailed;
  }
  Result(chaser);
  HoldBanana();

  // The rigs are switched only when hanging changes, not on each frame.
  if (a.hanging != reaching_) {
    reaching_ = a.hanging;
    for (const Ref<LimbReach>& arm : {leftArm, rightArm})
      if (arm) arm->SetEnabled(reaching_);
  }
}

void MonkeyAnimation::Result(bool chaser) {
  const auto& ui = UI_Manager::instance;
  const auto& game = GameController::instance;
  if (!ui || !game) return;
  const bool won = Shown(ui->WinPanel), lost = Shown(ui->LosePanel);
  if (!won && !lost) return;
  // The player's side shares the player's result; the other side has the other one.
  const bool playerSide = chaser == game->playerIsChaser;
  // When the player loses, won is false: the player's side compares false with true and slumps,
  // the other side false with false and cheers.
  animator->Hold(won == playerSide ? "Cheer" : "Slump");
  // The result freezes the game; the cheer and the slump go on in real time.
  if (Time::timeScale() == 0) animator->Advance(Time::unscaledDeltaTime());
}

void MonkeyAnimation::HoldBanana() {
  if (!pickUp || !pickUp->objectPicked || !leftHand || !rightHand) return;
  // pickedObj is an interface pointer, so the cast crosses over to its Component side; it gives
  // null for an object that is not one, and the look is left alone.
  const auto* banana = dynamic_cast<const Component*>(pickUp->pickedObj);
  Transform* look = banana ? banana->transform().Find("BananaLook") : nullptr;
  if (!look) return;
  // Across both palms, a little in front of them, lying from one hand to the other.
  const Vector3 left = leftHand->position(), right = rightHand->position();
  const Vector3 forward = transform().forward();
  look->SetPosition((left + right) * 0.5f + forward * 0.06f);
  look->SetRotation(transform().rotation());
}

// The rb, agent and pickUp links also stay empty here; Update copes with those a monkey lacks.
MonkeyAnimation& AddMonkeyAnimation(GameObject& root, const MonkeyBody& body) {
  auto& look = root.AddComponent<MonkeyAnimation>();
  look.leftHand = body.leftHand;
  look.rightHand = body.rightHand;
  look.animator = body.animator;
  look.leftArm = body.leftArm;
  look.rightArm = body.rightArm;
  return look;
}
