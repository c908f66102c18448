#pragma once
// The game's popups: the rating prompt, 3 s of game time after the first frame from the
// component's second start on (the first start only arms it, under "CanShowRate"), and a
// one-time "No Internet!" message the first frame the device reports no connection (unless
// "SubscriptionOffer" is non-zero). The ad facade opens the rating prompt on demand through
// Instance()->ShowNativeRating(). Each answer writes one debug line; no answer is stored.
// The prompt links to the store page (storePage?id=applicationId), or to the Amazon Appstore
// (amzn://apps/android?p=applicationId) when "AmazonAds" is 1; "Rate Now" opens the link.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/dialogs/Dialogs.h"

class PopupView : public Behaviour {
 public:
  static Ref<PopupView> _Instance;
  static PopupView* Instance() { return _Instance.get(); }
  // True at program start; cleared once the no-internet message has been shown.
  static bool internet;

  // Set by the scene from the deployment configuration.
  std::string storePage;
  std::string applicationId;

  // Opens the rating prompt; any failure is swallowed and nothing is shown.
  void ShowNativeRating();
  void OnRatePopUp();
  void OnMessagePopUp();
  void ShowRNow();
  // The app link the rating prompt carries now; empty (nothing opens) when the scene set no
  // application id, or no store page for the store link.
  std::string RateLink() const;

  void OnRateUSPopupComplete(MessageState state);
  void OnDialogPopupComplete(MessageState state);
  void OnMessagePopupComplete(MessageState state);

  static constexpr float kRateDelaySeconds = 3;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  Dialogs::ListenerId subscriptions_[3] = {0, 0, 0};
};
