/*
 * Keeps the two team scores and reports each change through ShowScore and the trace. A hunter's
 * touch enters through Tag, which holds the catcher while Caught() runs; a catch that counts comes
 * back through CountCatch, which scores it and traces both names. Deliveries raise the runners'
 * score until it reaches the banana count.
 */
#include "game/MatchRules.h"

#include <algorithm>
#include <string>

#include "game/Banana.h"
#include "game/ICatchAble.h"
#include "game/MatchTrace.h"
#include "platform/core/Random.h"

Ref<MatchRules> MatchRules::current;

void MatchRules::Awake() {
  // An instance already in place keeps the slot.
  if (!current) current = this;
}

void MatchRules::AddtoRunnerScore() {
  ++runnerScore;
  ScoreChanged();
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

void MatchRules::Tag(ICatchAble& touched, const GameObject& by) {
  catcher_ = &by;
  touched.Caught();
  // The pointer is valid only while Caught() runs; a CountCatch outside a touch still scores but
  // writes no "caught" line.
  catcher_ = nullptr;
}

void MatchRules::CountCatch(const GameObject& who) {
  AddtoHunterScore();
  if (catcher_) MatchTrace::Emit("caught", {{"who", MatchTrace::WhoOf(who)}, {"by", MatchTrace::WhoOf(*catcher_)}});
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
  // Static, so a release is traced even when no rules are current, with point -1.
  MatchRules* rules = current.get();
  MatchTrace::Emit("release", {{"who", MatchTrace::WhoOf(who)},
                               {"point", std::int64_t{rules ? rules->ArenaSpawnIndex(point) : -1}}});
}
