/*
 * Decides when the rating and no-connection popups appear and logs the answers. Start delays
 * ShowRNow, which leads through ShowNativeRating to OnRatePopUp; Update watches the connection.
 * Answers come back through the dialog subscriptions, held only while the component is enabled.
 */
#include "services/PopupView.h"

#include "game/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

Ref<PopupView> PopupView::_Instance;
bool PopupView::internet = true;

namespace {
constexpr const char* kAmazonLink = "amzn://apps/android?p=";
}  // namespace

void PopupView::Awake() {
  if (!_Instance) _Instance = this;
  // Start invokes this by name, so the two strings must match.
  RegisterInvokable("ShowRNow", [this] { ShowRNow(); });
}

void PopupView::OnEnable() {
  subscriptions_[0] = Dialogs::Subscribe(DialogKind::Rate, [this](MessageState s) { OnRateUSPopupComplete(s); });
  subscriptions_[1] = Dialogs::Subscribe(DialogKind::YesNo, [this](MessageState s) { OnDialogPopupComplete(s); });
  subscriptions_[2] = Dialogs::Subscribe(DialogKind::Message, [this](MessageState s) { OnMessagePopupComplete(s); });
}

// The listeners capture this component, so they must not outlive its enabled time.
void PopupView::OnDisable() {
  for (auto& id : subscriptions_) Dialogs::Unsubscribe(id);
}

void PopupView::Start() { Invoke("ShowRNow", kRateDelaySeconds); }

void PopupView::Update() {
  // The flag is static and nothing here sets it back, so the message comes once per process, even
  // with a second PopupView.
  if (PlayerPrefs::GetInt(PrefKeys::SubscriptionOffer) == 0 &&
      Application::internetReachability() == NetworkReachability::NotReachable && internet) {
    OnMessagePopUp();
    internet = false;
  }
}

void PopupView::ShowRNow() {
  // The first run finds 0 and only stores 1; a later start finds the 1 and shows the prompt.
  if (PlayerPrefs::GetInt(PrefKeys::CanShowRate) != 0)
    ShowNativeRating();
  else
    PlayerPrefs::SetInt(PrefKeys::CanShowRate, 1);
}

void PopupView::ShowNativeRating() {
  try {
    OnRatePopUp();
  } catch (...) {
    // The prompt is a courtesy: a failure leaves nothing shown and nothing logged.
  }
}

std::string PopupView::RateLink() const {
  if (applicationId.empty()) return {};
  // Tested before the store page, so the Amazon link works with storePage empty.
  if (PlayerPrefs::GetInt(PrefKeys::AmazonAds) == 1) return kAmazonLink + applicationId;
  return storePage.empty() ? std::string() : storePage + "?id=" + applicationId;
}

void PopupView::OnRatePopUp() {
  NativeDialog prompt =
      NativeDialog::RatePopup("Like this game?", "Please take a moment to rate it. Thanks for your support!");
  // Worked out for each prompt, so a changed preference counts from the next one.
  prompt.appLink = RateLink();
  Dialogs::Show(std::move(prompt));
}

void PopupView::OnMessagePopUp() {
  Dialogs::Show(NativeDialog::MessagePopup("No Internet!", "Please connect to internet and try again."));
}

void PopupView::OnRateUSPopupComplete(MessageState state) {
  if (state == MessageState::RATED) Debug::Log("Rate Button pressed");
  if (state == MessageState::REMIND) Debug::Log("Remind Button pressed");
  if (state == MessageState::DECLINED) Debug::Log("Declined Button pressed");
}

void PopupView::OnDialogPopupComplete(MessageState state) {
  if (state == MessageState::NO) Debug::Log("No button pressed");
  if (state == MessageState::YES) Debug::Log("Yes button pressed");
}

void PopupView::OnMessagePopupComplete(MessageState /*state*/) { Debug::Log("Ok button Clicked"); }
