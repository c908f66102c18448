#pragma once
// Plays the player's monkey the way a person would: through a scripted input source on the
// current engine, with the same axes and keys ("Horizontal"/"Vertical" relative to the camera's
// heading, Space to jump, LeftShift to run). It never moves the body itself.
//
// As a runner it walks the navmesh path to a free banana (the nearest one by nearestChance, else
// any, held until somebody takes it), then to that banana's drop point, and turns away from an AI
// hunter that comes within dangerRadius. As a hunter it walks (runs by runChance) after the
// nearest AI runner that is not in jail, carriers first. It jumps when it makes no headway, and
// now and then stands still for a moment (dawdleChance), so it wins some matches and loses some.
// Its choices draw on the engine's seeded random numbers, so a headless match stays deterministic
// per seed.
// Used by `--autoplay` and by tests: Autopilot::Attach(player).
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavMeshPath.h"

class PickObj;
class ScriptedInput;
class TPMovementRB;
class Transform;

class Autopilot : public Behaviour {
 public:
  // Adds the autopilot to the player's object and installs its input source.
  static Autopilot& Attach(TPMovementRB& player);

  float dangerRadius = 3;       // units: an AI hunter this near makes a runner flee
  float replanInterval = 0.4f;  // seconds between two path plans (game time)
  float cornerReach = 0.6f;     // units: a path corner this near (across) counts as reached
  float stuckTime = 0.8f;       // seconds without headway before a jump
  float runChance = 0;          // chance, per plan, that a hunter runs toward its target
  float nearestChance = 0.5f;   // chance that a runner picks the nearest free banana, not any
  float dawdleChance = 0.12f;   // chance, per plan, of standing still to look around, as people do
  float dawdleTime = 2.0f;      // seconds such a pause lasts (game time)

  // Where it is heading now; the player's own position when it has no goal.
  Vector3 goal() const { return goal_; }
  bool hasGoal() const { return hasGoal_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Sets goal_ and the run wish for this plan; false when there is nothing to go for.
  bool ChooseRunnerGoal(const Vector3& me);
  bool ChooseHunterGoal(const Vector3& me);
  // A direction away from the nearest AI hunter within dangerRadius; zero when none is near.
  Vector3 Threat(const Vector3& me) const;
  Vector3 NextCorner(const Vector3& me) const;
  void Steer(const Vector3& worldDirection);
  void JumpWhenStuck(const Vector3& me, bool wantsToMove);

  Ref<TPMovementRB> player_;
  Ref<PickObj> banana_;  // the runner's chosen banana, held until somebody picks it up
  std::shared_ptr<ScriptedInput> input_;
  NavMeshPath path_;
  float dawdleLeft_ = 0;  // seconds of the current pause
  Vector3 goal_{0};
  bool hasGoal_ = false;
  bool run_ = false;
  float replanIn_ = 0;
  Vector3 headwayFrom_{0};
  float headwayTimer_ = 0;
};
