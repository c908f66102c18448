// The planted feet of every monkey the match builds stay put on the ground at every speed it
// moves at in play: the AI's agent speed, the player's walk and run, at the monkey's drawn size.
// The speeds are read from the templates, so a change of the balance is measured as it ships.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/Animator.h"
#include "platform/models/ModelLibrary.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/TPMovementRB.h"
#include "scenes/templates/AiTemplates.h"
#include "scenes/templates/PlayerTemplates.h"

namespace {
constexpr float kStep = 1.f / 120;        // seconds between samples
constexpr float kSettle = 1;              // seconds to change gait before measuring
constexpr float kMeasure = 4;             // seconds measured: several cycles at any speed
constexpr float kPlantedWithin = 0.005f;  // units above a limb's lowest point that count as down
constexpr float kMostSlip = 0.04f;        // of the distance the body covers while a limb is down

// How far the planted `limbs` slide over the ground, as a share of the distance the body covers
// meanwhile, with the monkey walking straight ahead at `speed`; the worst limb.
float PlantedSlip(Animator& animator, Transform& root, float speed, const std::vector<std::string>& limbs) {
  std::vector<Transform*> ends;
  for (const std::string& l : limbs)
    ends.push_back(animator.bones[static_cast<size_t>(*animator.model->Joint(l))].get());
  animator.speed = speed;
  animator.grounded = true;
  std::vector<std::vector<Vector3>> track(ends.size());
  std::vector<Vector3> body;
  for (float t = 0; t < kSettle + kMeasure; t += kStep) {
    root.SetPosition(root.position() + root.forward() * (speed * kStep));
    animator.Advance(kStep);
    if (t < kSettle) continue;
    body.push_back(root.position());
    for (size_t i = 0; i < ends.size(); ++i) track[i].push_back(ends[i]->position());
  }
  float worst = 0;
  for (size_t i = 0; i < track.size(); ++i) {
    const auto& limb = track[i];
    float low = limb.front().y;
    for (const Vector3& p : limb) low = std::min(low, p.y);
    float slide = 0, covered = 0;
    for (size_t s = 0; s + 1 < limb.size(); ++s) {
      if (limb[s].y > low + kPlantedWithin || limb[s + 1].y > low + kPlantedWithin) continue;
      const Vector3 d = limb[s + 1] - limb[s], b = body[s + 1] - body[s];
      slide += glm::length(Vector2(d.x, d.z));
      covered += glm::length(Vector2(b.x, b.z));
    }
    EXPECT_GT(covered, speed * kMeasure * 0.05f) << limbs[i] << " is hardly ever down";
    if (covered > 0) worst = std::max(worst, slide / covered);
  }
  return worst;
}

std::vector<float> AgentSpeed(GameObject& m) { return {m.GetComponent<NavMeshAgent>()->speed}; }
std::vector<float> WalkAndRun(GameObject& m) {
  const auto& c = *m.GetComponent<TPMovementRB>();
  return {c._moveSpeed, c._runSpeed};
}
}  // namespace

TEST(FootSlip, PlantedFeetStayPutAtEverySpeedTheMonkeysMoveAt) {
  struct Mover {
    const char* who;
    Prefab (*make)();
    std::function<std::vector<float>(GameObject&)> speeds;  // units/s, as the template sets them
  };
  const Mover movers[] = {{"AI runner", RunnerAITemplate, AgentSpeed},
                          {"AI hunter", HunterAITemplate, AgentSpeed},
                          {"runner player", RunnerPlayerTemplate, WalkAndRun},
                          {"hunter player", HunterPlayerTemplate, WalkAndRun}};
  ModelLibrary::Clear();
  Engine engine;
  for (const Mover& m : movers) {
    GameObject* monkey = Instantiate(m.make());
    ASSERT_TRUE(monkey);
    Animator* animator = monkey->GetComponentInChildren<Animator>();
    ASSERT_TRUE(animator && animator->model);
    engine.Step(1.0 / 60);  // starts the animator
    for (float speed : m.speeds(*monkey))
      EXPECT_LT(PlantedSlip(*animator, monkey->transform(), speed, {"foot.L", "foot.R"}), kMostSlip)
          << m.who << " at " << speed << " units/s";
  }
}
