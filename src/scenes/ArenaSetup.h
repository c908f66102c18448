#pragma once
// The match's additions to an arena scene that BuildArenaScene has made:
//   SceneSetupController on the arena's holder: the spawn points in file order, the match length,
//                       the jail point, the bananas and the opening cut-scene
//   each banana         PickObj with an idle animation, its drop zone as TargetPos, a radar marker
//                       of the drop zone as TargetHud (shown to a player carrier) and an outline
//                       (off: the match lights it for a Runner player); a radar marker of its own
//   each drop zone      DropObj accepting its own banana
//   StartCutscene       a camera of its own that flies a virtual camera along the arena's camera
//                       path (game time, over the path's last keyframe time) and then calls
//                       SceneSetupController::EndCutscene; inactive until the hand-over
//   each jump link      the jump mascot, when the navmesh is baked
// An arena that did not build (refs not ok) ends the match at once: its message goes to the
// player's notices and to ArenaRefusal, and the arena selection ("EnvSelection") loads.
#include <string>

struct ArenaRefs;

// The latest arena of this engine that could not be played, and why; empty while none.
struct ArenaRefusal {
  std::string message;
};

void SetUpArenaForMatch(const ArenaRefs& refs);
