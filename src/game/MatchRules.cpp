/*
 * Turns touches into points: a catch or a delivery raises a score, which is shown and then traced.
 * The derived match supplies the bananas and reacts through virtual calls. Traces name spawn
 * points and bananas by list index, so an index means something only while those lists keep their
 * order.
 */
#include "game/MatchRules.h"

#include <algorithm>
#include <string>

#include "game/Banana.h"
#include "game/ICatchAble.h"
#include "game/MatchTrace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

Ref<MatchRules> MatchRules::current;

void MatchRules::Awake() {
  // The first instance to wake holds the slot; a later one takes it only if the reference tests
  // empty.
  if (!current) current = this;
}

void MatchRules::AddtoRunnerScore() {
  ++runnerScore;
  ScoreChanged();
  // With three bananas the third point ends the match; the test is >=, so every further point
  // calls this again.
  if (runnerScore >= static_cast<int>(Bananas().size())) AllBananasDelivered();
}

void MatchRules::AddtoHunterScore() {
  ++chaserScore;
  ScoreChanged();
}

void MatchRules::ScoreChanged() {
  ShowScore();
  MatchTrace::Emit("score", {{"runner", std::int64_t{runnerScore}}, {"hunter", std::int64_t{chaserScore}}});
}

bool MatchRules::Catch(const GameObject& by, GameObject& who) {
  ICatchAble* catchable = who.GetComponent<ICatchAble>();
  if (!catchable) return false;
  if (!catchable->Caught()) return true;
  AddtoHunterScore();
  MatchTrace::Emit("caught", {{"who", MatchTrace::WhoOf(who)}, {"by", MatchTrace::WhoOf(by)}});
  return true;
}

void MatchRules::Deliver(const GameObject& carrier, Banana& banana) {
  banana.Drop();
  MatchTrace::Emit("deliver", {{"who", MatchTrace::WhoOf(carrier)}, {"banana", std::int64_t{BananaIndex(banana)}}});
  // Runs before the point is added, so an override still reads the old runnerScore.
  Delivered();
  AddtoRunnerScore();
}

Transform* MatchRules::DrawResetPoint() const {
  if (!ResetPosition || ResetPosition->empty()) return nullptr;
  const auto& points = *ResetPosition;
  return points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].get();
}

int MatchRules::ArenaSpawnIndex(const Transform& point) const {
  auto it = std::find(arenaSpawnOrder_.begin(), arenaSpawnOrder_.end(), &point);
  return it == arenaSpawnOrder_.end() ? -1 : static_cast<int>(it - arenaSpawnOrder_.begin());
}

int MatchRules::BananaIndex(const Banana& banana) const {
  std::vector<Banana*> bananas = Bananas();
  auto it = std::find(bananas.begin(), bananas.end(), &banana);
  return it == bananas.end() ? -1 : static_cast<int>(it - bananas.begin());
}

void MatchRules::TraceRelease(const GameObject& who, const Transform& point) {
  // Being static, this works without a current match and then traces the point as -1.
  MatchRules* rules = current.get();
  MatchTrace::Emit("release", {{"who", MatchTrace::WhoOf(who)},
                               {"point", std::int64_t{rules ? rules->ArenaSpawnIndex(point) : -1}}});
}
