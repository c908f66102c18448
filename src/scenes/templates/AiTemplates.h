#pragma once
// The two AI monkeys the match spawns: RunnerAI (a brown monkey that gathers bananas) and
// HunterAI (a black gorilla that hunts runners). Both carry AI_Manager with the four states on
// the root, a navigation agent, a rigid body (kinematic while grounded), a capsule on their own
// layer (Runner or Hunter), arms that plant their hands, two audio sources, the poof effect and
// the outline. Spawned inactive (ai_isActive false): the match switches them on.
#include "platform/core/Prefab.h"

Prefab RunnerAITemplate();
Prefab HunterAITemplate();
