#pragma once
// The match's own cues, heard as they happen: a chime for a delivery and a whistle for a catch
// (the scores, heard wherever the camera is), a clang at the jail as a runner lands in it and a
// spring where it reappears. It watches the scores and the runners' jail state each frame and
// changes nothing in the match.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AudioClip;
class AudioSource;
class Monkey;

class MatchSounds : public Behaviour {
 public:
  Ref<AudioSource> scoreSource;    // unplaced
  Ref<AudioSource> jailSource;     // placed; moved to the jail
  Ref<AudioSource> releaseSource;  // placed; moved to the runner that comes back
  std::shared_ptr<const AudioClip> deliverCue, catchCue, jailCue, releaseCue;

  // The clips, made once: "deliver", "catch_cue", "jail", "release".
  static void UseGameCues(MatchSounds& sounds);

 protected:
  void Update() override;

 private:
  struct Watched {
    Ref<Monkey> monkey;
    bool jailed = false;
  };
  void WatchRunners();
  int runnerScore_ = 0, hunterScore_ = 0;
  std::vector<Watched> runners_;
  bool watching_ = false;
};
