/*
 * Keeps both seam registrations as non-owning pointers in the current engine's state; a new
 * registration replaces the previous one.
 */
#include "ads/AdsFacadeSeam.h"
#include "ads/AdsPolicySeam.h"
#include "ads/AdsState.h"

AdsFacadeSeam* AdsFacadeSeam::Instance() { return AdsState::Current().facade; }
void AdsFacadeSeam::Register(AdsFacadeSeam* facade) { AdsState::Current().facade = facade; }
AdsPolicySeam* AdsPolicySeam::Instance() { return AdsState::Current().policy; }
void AdsPolicySeam::Register(AdsPolicySeam* policy) { AdsState::Current().policy = policy; }
