#include "match/DisableAfterTime.h"

#include "platform/core/Time.h"

void DisableAfterTime::OnEnable() { StartCoroutine(waitforTime()); }

Routine DisableAfterTime::waitforTime() {
  co_await WaitForSecondsRealtime(static_cast<float>(waitTime));
  Time::SetTimeScale(1);
  gameObject().SetActive(false);
}
