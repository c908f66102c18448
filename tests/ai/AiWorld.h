#pragma once
// A small world for the AI tests: two 10 x 10 floors (tops at y 0) with a 4-unit gap between
// them, x -5..5 and x 9..19, baked into a navmesh and standing in the physics world on the Ground
// layer, so both the navigation agents and the ground probe find them.
#include <gtest/gtest.h>

#include "ai/AI_Manager.h"
#include "ai/ChaseState.h"
#include "ai/FleeState.h"
#include "ai/IdleState.h"
#include "ai/SearchState.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

inline constexpr Vector3 kNearFloorCentre{0, -0.5f, 0};
inline constexpr Vector3 kFarFloorCentre{14, -0.5f, 0};
inline constexpr Vector3 kFloorSize{10, 1, 10};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class AiWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMeshGeometry geometry;
    for (const Vector3& centre : {kNearFloorCentre, kFarFloorCentre}) {
      geometry.AddBox(centre, kFloorSize);
      GameObject& floor = GameObject::Create("Floor");
      floor.layer = Layer::Ground;
      floor.transform().SetPosition(centre);
      floor.AddComponent<BoxCollider>(kFloorSize);
    }
    ASSERT_TRUE(engine.Service<NavigationService>().Bake(geometry));
  }

  AI_Manager& MakeHunter(const Vector3& at, float waitTime = 1, float coolDownTime = 2) {
    return MakeAgent("hunter0", true, at, waitTime, coolDownTime);
  }
  AI_Manager& MakeRunner(const Vector3& at) { return MakeAgent("runner0", false, at, 1, 0); }

  // An active agent with its four states.
  AI_Manager& MakeAgent(const char* name, bool chaser, const Vector3& at, float waitTime, float coolDownTime) {
    ConstructionBatch batch;
    GameObject& go = GameObject::Create(name);
    go.layer = chaser ? Layer::Hunter : Layer::Runner;
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>(0.4f, Vector3(0, 0.5f, 0));
    auto& ai = go.AddComponent<AI_Manager>();
    ai.isChaser = chaser;
    ai.agent = go.AddComponent<NavMeshAgent>();
    ai.rb = go.AddComponent<Rigidbody>();
    ai.rb->SetIsKinematic(true);
    ai.groundCheckOffset = {0, 0.1f, 0};
    ai.groundLayer = 1 << Layer::Ground;
    ai.characterDetectionLayer = 1 << Layer::Runner;
    ai.detectionRadius = 5;
    ai.timeIntervalSfx = 3;
    ai.ai_isActive = true;
    auto& idle = go.AddComponent<IdleState>();
    idle.manager = ai;
    idle.waitTime = waitTime;
    auto& chase = go.AddComponent<ChaseState>();
    chase.manager = ai;
    chase.coolDownTime = coolDownTime;
    auto& search = go.AddComponent<SearchState>();
    search.manager = ai;
    search.wanderRadius = 4;
    search.wanderTime = 3;
    auto& flee = go.AddComponent<FleeState>();
    flee.manager = ai;
    flee.wanderRadius = 4;
    flee.wanderTime = 3;
    ai.idleState = idle;
    ai.fleeState = flee;
    ai.chaseState = chase;
    ai.searchState = search;
    return ai;
  }

  // Something a hunter detects: a runner-layer body with no behaviour of its own.
  GameObject& MakeRunnerBody(const char* name, const Vector3& at) {
    GameObject& go = GameObject::Create(name);
    go.layer = Layer::Runner;
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>(0.4f, Vector3(0, 0.5f, 0));
    return go;
  }

  Engine engine;
};
