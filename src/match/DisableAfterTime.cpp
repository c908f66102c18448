/*
 * Runs one real-time wait per enable, then releases this object's time freeze before hiding it.
 */
#include "match/DisableAfterTime.h"

#include "platform/core/Time.h"
#include "platform/core/TimeFreeze.h"

void DisableAfterTime::OnEnable() { StartCoroutine(waitforTime()); }

Routine DisableAfterTime::waitforTime() {
  co_await WaitForSecondsRealtime(static_cast<float>(waitTime));
  TimeFreeze::Release(&gameObject());
  gameObject().SetActive(false);
}
