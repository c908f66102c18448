#include "app/Autopilot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "ai/AI_Manager.h"
#include "ai/FleeState.h"
#include "match/GameController.h"
#include "match/PickObj.h"
#include "match/PickUpObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavMesh.h"
#include "player/TPMovementRB.h"

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

// How far a walk from `from` to `to` is; a target no walk reaches (or no path at all) counts as
// farther than any reachable one.
float WalkCost(const Vector3& from, const Vector3& to) {
  constexpr float kUnreachable = 1000;
  NavMeshPath path;
  if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) return kUnreachable + Vec3::Distance(from, to);
  float length = 0;
  const auto& corners = path.corners();
  for (size_t i = 1; i < corners.size(); ++i) length += Vec3::Distance(corners[i - 1], corners[i]);
  if (path.status() != NavMeshPathStatus::PathComplete) length += kUnreachable + Vec3::Distance(corners.back(), to);
  return length;
}

// A jailed character stands near the jail point; it is neither a target nor a threat.
bool InJail(const Vector3& position) {
  auto& game = GameController::instance;
  return game && game->jailPoint && Vec3::Distance(position, game->jailPoint->position()) < 4;
}

}  // namespace

Autopilot& Autopilot::Attach(TPMovementRB& player) {
  auto& pilot = player.gameObject().AddComponent<Autopilot>();
  pilot.player_ = player;
  return pilot;
}

void Autopilot::OnDestroy() {
  if (input_) Input::RemoveSource(*input_);
}

void Autopilot::Start() {
  if (!player_) player_ = GetComponent<TPMovementRB>();
  input_ = std::make_shared<ScriptedInput>();
  Input::AddSource(input_);
  headwayFrom_ = transform().position();
}

void Autopilot::OnDisable() {
  if (input_) input_->Clear();
}

void Autopilot::Update() {
  if (!player_ || !input_) return;
  Vector3 me = transform().position();
  if (!player_->isControlable) {  // in jail: let go of everything
    input_->Clear();
    hasGoal_ = false;
    replanIn_ = 0;
    return;
  }
  if (dawdleLeft_ > 0) {
    dawdleLeft_ -= Time::deltaTime();
    input_->Clear();
    return;
  }
  replanIn_ -= Time::deltaTime();
  if (replanIn_ <= 0) {
    replanIn_ = replanInterval;
    if (Random::value() < dawdleChance) {
      dawdleLeft_ = dawdleTime;
      replanIn_ = 0;  // looks again as soon as the pause ends
      return;
    }
    hasGoal_ = player_->isChaser ? ChooseHunterGoal(me) : ChooseRunnerGoal(me);
    if (!hasGoal_ || !NavMesh::CalculatePath(me, goal_, NavMesh::AllAreas, path_)) path_.ClearCorners();
  }
  Vector3 direction{0};
  if (hasGoal_) {
    Vector3 corner = NextCorner(me);
    direction = Vec3::Normalized(Vector3(corner.x - me.x, 0, corner.z - me.z));
  }
  bool fleeing = false;
  if (!player_->isChaser) {
    Vector3 away = Threat(me);
    if (away != Vec3::zero) {
      // Mostly away from the hunter, a little toward the goal; running.
      direction = Vec3::Normalized(away * 2.f + direction * 0.5f);
      fleeing = true;
    }
  }
  Steer(direction);
  input_->SetKey(KeyCode::LeftShift, run_ || fleeing);
  JumpWhenStuck(me, direction != Vec3::zero);
}

bool Autopilot::ChooseRunnerGoal(const Vector3& me) {
  auto& game = GameController::instance;
  if (!game) return false;
  run_ = false;
  PickUpObject* hands = GetComponentInChildren<PickUpObject>();
  if (hands && hands->objectPicked) {
    // Carrying: head for that banana's own drop point.
    for (const auto& banana : game->pickableObjects)
      if (banana && banana->PickCharacter == hands && banana->TargetPos && banana->gameObject().activeInHierarchy()) {
        goal_ = banana->TargetPos->position();
        return true;
      }
    return false;
  }
  // Keep the banana chosen before while it is free, so the monkey does not dither between two.
  if (!banana_ || banana_->isPicked || !banana_->gameObject().activeInHierarchy()) {
    banana_ = {};
    std::vector<PickObj*> free;
    PickObj* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& banana : game->pickableObjects) {
      if (!banana || banana->isPicked || !banana->gameObject().activeInHierarchy()) continue;
      free.push_back(banana.get());
      float d = WalkCost(me, banana->transform().position());
      if (d < best) {
        best = d;
        nearest = banana.get();
      }
    }
    if (free.empty()) return false;
    bool greedy = Random::value() < nearestChance;
    banana_ = greedy ? *nearest : *free[Random::Range(0, static_cast<int>(free.size()))];
  }
  goal_ = banana_->transform().position();
  return true;
}

bool Autopilot::ChooseHunterGoal(const Vector3& me) {
  // A carrier is worth more than an empty-handed runner: catching it holds its delivery back.
  constexpr float kCarrierBonus = 15;  // units of distance
  float best = std::numeric_limits<float>::max();
  bool found = false;
  auto& game = GameController::instance;
  if (!game) return false;
  for (const Ref<AI_Manager>& ai : game->runners) {
    if (!ai || !ai->gameObject().activeInHierarchy()) continue;
    Vector3 p = ai->transform().position();
    if (InJail(p)) continue;
    bool carrying = ai->fleeState && ai->fleeState->objectPicked;
    float d = Vec3::Distance(me, p) - (carrying ? kCarrierBonus : 0);
    if (d < best) {
      best = d;
      goal_ = p;
      found = true;
    }
  }
  run_ = found && Random::value() < runChance;
  return found;
}

Vector3 Autopilot::Threat(const Vector3& me) const {
  Vector3 away{0};
  float nearest = dangerRadius;
  auto& game = GameController::instance;
  if (!game) return away;
  for (const Ref<AI_Manager>& ai : game->hunters) {
    if (!ai || !ai->gameObject().activeInHierarchy()) continue;
    Vector3 p = ai->transform().position();
    float d = FlatDistance(me, p);
    if (d < nearest && !InJail(p)) {
      nearest = d;
      away = Vec3::Normalized(Vector3(me.x - p.x, 0, me.z - p.z));
    }
  }
  return away;
}

Vector3 Autopilot::NextCorner(const Vector3& me) const {
  // The first corner is the start itself, snapped onto the mesh: going back to it would only
  // make the monkey dither.
  const auto& corners = path_.corners();
  for (size_t i = 1; i < corners.size(); ++i)
    if (FlatDistance(me, corners[i]) > cornerReach) return corners[i];
  // At the end of the walkable way (a partial path): straight for the goal, climbing if need be.
  return goal_;
}

void Autopilot::Steer(const Vector3& worldDirection) {
  // The player reads the axes in the camera's flattened frame; solve for them in that frame.
  Vector3 forward = Vec3::forward;
  Vector3 right = Vec3::right;
  if (player_->_cameraTransform) {
    forward = player_->_cameraTransform->forward();
    right = player_->_cameraTransform->right();
  }
  forward.y = right.y = 0;
  float vertical = glm::dot(worldDirection, forward) / std::max(glm::dot(forward, forward), 1e-6f);
  float horizontal = glm::dot(worldDirection, right) / std::max(glm::dot(right, right), 1e-6f);
  float scale = std::max({std::abs(vertical), std::abs(horizontal), 1.f});
  input_->SetAxis("Vertical", vertical / scale);
  input_->SetAxis("Horizontal", horizontal / scale);
}

void Autopilot::JumpWhenStuck(const Vector3& me, bool wantsToMove) {
  headwayTimer_ += Time::deltaTime();
  if (!wantsToMove || FlatDistance(me, headwayFrom_) > 0.5f) {
    headwayFrom_ = me;
    headwayTimer_ = 0;
    return;
  }
  if (headwayTimer_ < stuckTime) return;
  input_->Tap(KeyCode::Space);
  headwayFrom_ = me;
  headwayTimer_ = 0;
}
