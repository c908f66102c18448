/*
 * Keeps one plain pointer for the facade and one for the policy, owning neither; a later Register
 * replaces the earlier one.
 */
#include "ads/AdsFacadeSeam.h"
#include "ads/AdsPolicySeam.h"

namespace {
AdsFacadeSeam* gFacade = nullptr;
AdsPolicySeam* gPolicy = nullptr;
}  // namespace

AdsFacadeSeam* AdsFacadeSeam::Instance() { return gFacade; }
void AdsFacadeSeam::Register(AdsFacadeSeam* facade) { gFacade = facade; }
AdsPolicySeam* AdsPolicySeam::Instance() { return gPolicy; }
void AdsPolicySeam::Register(AdsPolicySeam* policy) { gPolicy = policy; }
