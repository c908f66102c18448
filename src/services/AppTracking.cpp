/*
 * Keeps the first component to wake as the shared instance.
 */
#include "services/AppTracking.h"

Ref<AppTracking> AppTracking::_Instance;

void AppTracking::Awake() {
  if (!_Instance) _Instance = this;
}
