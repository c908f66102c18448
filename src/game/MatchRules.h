#pragma once
// The rules of a match that both kinds of monkey need and the match's controller builds on: the
// two team scores, the jail with its one jail time, the reset points where caught runners
// reappear, and the player's role. The controller of the match is the one instance; the monkeys
// find it through MatchRules::current and never see the controller itself.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Banana;
class ICatchAble;

// A list of spawn points shared by reference: the arena's list, the spawn list and the reset list
// are one object.
using TransformList = std::shared_ptr<std::vector<Ref<Transform>>>;

class MatchRules : public Behaviour {
 public:
  static Ref<MatchRules> current;

  static constexpr float kJailTime = 5;  // seconds of game time a caught runner sits in jail

  bool playerIsChaser = false;
  bool isFps = false;
  TransformList SpawnPoints = std::make_shared<std::vector<Ref<Transform>>>();
  TransformList ResetPosition = SpawnPoints;
  Ref<Transform> jailPoint;
  int runnerScore = 0;
  int chaserScore = 0;

  void AddtoRunnerScore();
  void AddtoHunterScore();

  // The two ways a touch becomes a point, decided here alone; the match's triggers only pass their
  // touches on and keep nothing of them.
  // A hunter `by` touched `who`: when `who` is catchable, Caught() on it; a catch that takes (a
  // free runner) is one hunter point, traced as "caught" (who, by) after the "score". Returns
  // whether `who` is catchable at all (a hunter is, and ignores it).
  bool Catch(const GameObject& by, GameObject& who);
  // `carrier` brought `banana` to its drop zone: the banana is dropped, the delivery traced
  // ("deliver": who, banana), Delivered() told, and one runner point scored.
  void Deliver(const GameObject& carrier, Banana& banana);
  // One of ResetPosition drawn at random; nullptr when the list is empty or the point is gone.
  Transform* DrawResetPoint() const;

  // The bananas of the match, in the arena's order; read within the call only.
  virtual std::vector<Banana*> Bananas() const = 0;
  // The player's jail panel: shown with the hit effect as the catch lands, hidden at release.
  virtual void ShowJailed(bool jailed) = 0;

  // For the match trace: a spawn point's index in the arena's list (as the arena listed it before
  // the spawn used any), a banana's index in Bananas(); -1 when not found.
  int ArenaSpawnIndex(const Transform& point) const;
  int BananaIndex(const Banana& banana) const;
  // Traces a caught runner's return at a reset point ("release": who, point).
  static void TraceRelease(const GameObject& who, const Transform& point);

 protected:
  void Awake() override;
  // Keeps the arena's order of spawn points for the trace, before the spawn uses any.
  void RememberArenaSpawnOrder() { arenaSpawnOrder_ = *SpawnPoints; }
  // The scores changed: the match shows them.
  virtual void ShowScore() = 0;
  // The runners' score reached the number of bananas.
  virtual void AllBananasDelivered() = 0;
  // A delivery was traced and is about to score.
  virtual void Delivered() {}

 private:
  void ScoreChanged();

  std::vector<Ref<Transform>> arenaSpawnOrder_;
};
