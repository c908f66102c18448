/*
 * Looks the state up at each call, so it follows the current engine.
 */
#include "ads/AdsState.h"

#include "platform/core/Engine.h"

AdsState& AdsState::Current() { return Engine::Current().Service<AdsState>(); }
