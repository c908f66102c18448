#pragma once
// What every monkey of a match has, the player's and the AI's: its team, the two screams it
// alternates, its punch sound, and being caught: a runner goes to the jail for
// MatchRules::kJailTime of game time, then reappears at a random reset point (the point is
// MatchRules::Catch's). Hunters cannot be caught, and a second touch while jailed does nothing
// (one tag, one point). Each kind says what taking its control away and giving it back means.
#include <memory>

#include "game/ICatchAble.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class AudioClip;
class AudioSource;

class Monkey : public Behaviour, public ICatchAble {
 public:
  bool isChaser = false;  // a hunter: cannot be caught
  std::shared_ptr<const AudioClip> monkeyScream1;
  std::shared_ptr<const AudioClip> monkeyScream2;
  std::shared_ptr<const AudioClip> punchEffect;
  float timeIntervalSfx = 0;  // seconds between two screams
  float remainingTime = 0;    // seconds until the next scream
  bool toggleScream = false;  // true: monkeyScream1 plays next

  bool Caught() final;
  Routine ResetAfterTime();

  // For the hands: standing on ground, hanging on a wall, and the punch as a hand lands.
  virtual bool Grounded() const = 0;
  virtual bool WallHanging() const { return false; }
  void PlayPunch();
  // Between a catch and the release.
  bool jailed() const { return jailed_; }

 protected:
  // Counts the time down and plays the next scream on `source` when due.
  void ScreamEffect(AudioSource* source);
  // The source the punch plays on.
  virtual AudioSource* PunchSource() const = 0;
  // Caught: the kind's effects, and its control taken away (before the jail move).
  virtual void OnJailed() = 0;
  // Back at a reset point: control given back.
  virtual void OnReleased() = 0;

 private:
  bool jailed_ = false;  // between a catch and the release
};
