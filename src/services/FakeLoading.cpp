/*
 * Shows a panel, waits in a coroutine and hides it, testing the panel again after the wait.
 */
#include "services/FakeLoading.h"

Ref<FakeLoading> FakeLoading::_Instance;

void FakeLoading::Awake() {
  if (!_Instance) _Instance = this;
}

void FakeLoading::ShowFakeLoading() { StartCoroutine(Fake_Loading()); }

Routine FakeLoading::Fake_Loading() {
  if (LoadingPanel) LoadingPanel->SetActive(true);
  co_await WaitForSecondsRealtime(LoadingDelay);
  if (LoadingPanel) LoadingPanel->SetActive(false);
}
