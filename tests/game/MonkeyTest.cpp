// The catch rules on game/ alone: a match of rules with one jail and two reset points, and a
// monkey that only records what its kind would do.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Banana.h"
#include "game/MatchRules.h"
#include "game/MatchTrace.h"
#include "game/Monkey.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

class Rules : public MatchRules {
 public:
  std::vector<Banana*> bananas;
  std::vector<bool> jailedShown;
  int delivered = 0;
  const std::vector<std::string>* trace = nullptr;
  std::vector<size_t> toldAfter;  // the trace's length each time Delivered() ran

  std::vector<Banana*> Bananas() const override { return bananas; }
  void ShowJailed(bool jailed) override { jailedShown.push_back(jailed); }

 protected:
  void ShowScore() override {}
  void AllBananasDelivered() override { ++delivered; }
  void Delivered() override { toldAfter.push_back(trace->size()); }
};

// Stays grounded and has no punch sound, so a catch depends on nothing but the rules; the two
// counters show how often each hook ran.
class TestMonkey : public Monkey {
 public:
  int jailed = 0, released = 0;
  bool Grounded() const override { return true; }

 protected:
  AudioSource* PunchSource() const override { return nullptr; }
  void OnJailed() override { ++jailed; }
  void OnReleased() override { ++released; }
};

class MonkeyTest : public ::testing::Test {
 protected:
  // Members are built in this order: the engine must exist before the objects below are created.
  Engine engine;
  // A reference to the growing capture, not a copy, so lines traced later show up here.
  const std::vector<std::string>& lines = MatchTrace::Get().CaptureLines();
  Rules& rules = GameObject::Create("rules").AddComponent<Rules>();
  GameObject& hunter = GameObject::Create("hunter0");

  MonkeyTest() {
    rules.trace = &lines;
    rules.jailPoint = GameObject::Create("jail").transform();
    // Far from the reset points at x 1 and 2, so a position alone tells jail from release.
    rules.jailPoint->SetPosition({50, 0, 50});
    for (float x : {1.f, 2.f}) {
      Transform& point = GameObject::Create("reset").transform();
      point.SetPosition({x, 0, 0});
      rules.ResetPosition->push_back(point);
    }
  }
  TestMonkey& Make(const char* name, bool chaser) {
    auto& m = GameObject::Create(name).AddComponent<TestMonkey>();
    m.isChaser = chaser;
    return m;
  }
  // Keeps the order in which the events were traced.
  std::vector<nlohmann::json> Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : lines)
      if (auto j = nlohmann::json::parse(line); j["ev"] == ev) out.push_back(j);
    return out;
  }
};

TEST_F(MonkeyTest, ARunnerIsJailedOnceForTwoTouchesAndReleasedAtAResetPointAfterTheJailTime) {
  TestMonkey& runner = Make("runner0", false);
  rules.Catch(hunter, runner.gameObject());
  rules.Catch(hunter, runner.gameObject());  // a second hunter in the same step
  EXPECT_EQ(rules.chaserScore, 1);
  EXPECT_EQ(runner.jailed, 1);
  EXPECT_EQ(runner.transform().position(), rules.jailPoint->position());
  auto caught = Events("caught");
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0]["who"], "runner0");
  EXPECT_EQ(caught[0]["by"], "hunter0");

  // Stops 0.1 short of the jail time; the next 0.2 ends 0.1 past it, so the 0.05 steps need not
  // land on the exact moment.
  engine.RunFor(MatchRules::kJailTime - 0.1, 0.05);
  EXPECT_EQ(runner.released, 0);
  engine.RunFor(0.2, 0.05);
  EXPECT_EQ(runner.released, 1);
  // Either reset point will do; the jail's x is 50.
  EXPECT_LT(runner.transform().position().x, 3.f);
  EXPECT_EQ(Events("release").size(), 1u);
  rules.Catch(hunter, runner.gameObject());  // free again: a new catch counts
  EXPECT_EQ(rules.chaserScore, 2);
}

TEST_F(MonkeyTest, AHunterIgnoresACatchAndOnlyTheRulesScoreOne) {
  TestMonkey& other = Make("hunter1", true);
  // The result tells whether the object had a monkey to catch, not whether a point was scored:
  // true for a hunter, false for the rock.
  EXPECT_TRUE(rules.Catch(hunter, other.gameObject()));
  EXPECT_EQ(rules.chaserScore, 0);
  EXPECT_EQ(other.jailed, 0);
  TestMonkey& runner = Make("runner1", false);
  EXPECT_TRUE(runner.Caught());  // no hunter's touch under way: jailed, but the point is the rules'
  EXPECT_EQ(runner.jailed, 1);
  EXPECT_EQ(rules.chaserScore, 0);
  EXPECT_TRUE(Events("caught").empty());
  EXPECT_FALSE(rules.Catch(hunter, GameObject::Create("rock")));  // nothing to catch
  EXPECT_EQ(rules.chaserScore, 0);
}

TEST_F(MonkeyTest, TheRunnersScoreReachingTheBananasEndsTheDeliveries) {
  GameObject& a = GameObject::Create("banana");
  struct TestBanana : Banana {
    Vector3 Pick(PickUpObject&, bool) override { return {}; }
    void Drop() override {}
  };
  // The goal is the length of this list, nulls included: two entries need two points. Counting
  // only live bananas would end the match at the first.
  rules.bananas = {&a.AddComponent<TestBanana>(), nullptr};  // a banana gone still counts
  rules.AddtoRunnerScore();
  EXPECT_EQ(rules.delivered, 0);
  rules.AddtoRunnerScore();
  EXPECT_EQ(rules.delivered, 1);
  EXPECT_EQ(Events("score").back()["runner"], 2);
}

// Checks the order of the steps as well as their results, with the second banana delivered first
// so that its index differs from zero.
TEST_F(MonkeyTest, ADeliveryDropsTheBananaTracesItThenScoresOneRunnerPoint) {
  struct TestBanana : Banana {
    int drops = 0;
    Vector3 Pick(PickUpObject&, bool) override { return {}; }
    void Drop() override { ++drops; }
  };
  auto& first = GameObject::Create("banana0").AddComponent<TestBanana>();
  auto& second = GameObject::Create("banana1").AddComponent<TestBanana>();
  rules.bananas = {&first, &second};
  GameObject& carrier = GameObject::Create("runner0");
  rules.Deliver(carrier, second);
  EXPECT_EQ(second.drops, 1);
  EXPECT_EQ(first.drops, 0);
  EXPECT_EQ(rules.runnerScore, 1);
  auto deliveries = Events("deliver");
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0]["who"], "runner0");
  // The trace names a banana by its place in the rules' list.
  EXPECT_EQ(deliveries[0]["banana"], 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["ev"], "score");
  // One line was written when the hook ran: the delivery was traced, the score not yet.
  EXPECT_EQ(rules.toldAfter, std::vector<size_t>{1});  // between the trace and the score
  EXPECT_EQ(rules.delivered, 0);
  // The second of two bananas brings the score to the goal.
  rules.Deliver(carrier, first);
  EXPECT_EQ(rules.delivered, 1);
}

}  // namespace
