#pragma once
// What the ad adapter needs of the ad facade: claiming the pending reward and re-opening the
// app-open gate. The facade fills it by registering itself while it lives; with nothing registered
// the adapter skips these calls, as callers skip a missing facade. The registration is the
// engine's (AdsState.h).
class AdsFacadeSeam {
 public:
  virtual void ClaimReward() = 0;
  // The facade's CanShowAppOpen.
  virtual void SetCanShowAppOpen(bool open) = 0;

  static AdsFacadeSeam* Instance();
  // Null unregisters; a registered facade unregisters itself before it goes.
  static void Register(AdsFacadeSeam* facade);

 protected:
  ~AdsFacadeSeam() = default;
};
