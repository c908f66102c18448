#pragma once
// The jump mascot: a monkey that lives at an arena's jump link and shows the navmesh jump in
// play. It walks to the edge of its region, jumps across the gap to the other region with
// AgentJumpToTarget, rests, and jumps back, over and over. It takes no part in the match: nobody
// detects, catches or scores it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class AgentJumpToTarget;
class GameObject;
struct JumpLink;

class JumpMascot : public Behaviour {
 public:
  Ref<AgentJumpToTarget> jump;
  Ref<GameObject> here;    // a marker on the region the mascot starts on
  Ref<GameObject> there;   // a marker on the other region
  float restTime = 4;      // seconds between arriving and setting off again
  float edgePause = 0.6f;  // seconds at the edge before leaping
  float walkTimeout = 15;  // seconds: an edge not reached by then is jumped from where it stands

 protected:
  void Start() override;

 private:
  Routine Cycle();
};

// Makes the mascot standing at link.from, first jumping toward link.to. Call after the arena's
// navmesh is baked.
GameObject& SpawnJumpMascot(const JumpLink& link);
