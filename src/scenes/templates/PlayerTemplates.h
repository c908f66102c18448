#pragma once
// The two player monkeys the match spawns. Both carry TPMovementRB on a rigid body with its
// rotation frozen and its built-in gravity off (the controller's added gravity is the only one, so
// a jump reaches _jumpHeight), a capsule on the characters' layer with the pivot at the feet, the
// wall probe point, both camera targets, two audio sources with their clips, HandPlacement with
// two arms reaching for its targets, and the outline.
//   RunnerPlayer: a brown monkey with the banana pick-up trigger (PickUpObject), layer Runner.
//   HunterPlayer: a black gorilla with the catch trigger (CharacterTrigger), layer Hunter.
#include "platform/core/Prefab.h"

Prefab RunnerPlayerTemplate();
Prefab HunterPlayerTemplate();
