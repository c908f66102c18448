/*
 * Drives the arena row from the stored unlock flags. ResetButtons is the one place that turns
 * flags into locks and clickable buttons, so Start and UnlockEnv write their flag first and then
 * call it. Choosing an arena stores its id, asks for an ad where the facade exists and leaves
 * through the loading cover.
 */
#include "menus/EnvSelection.h"

#include "ads/AddsCalling.h"
#include "ads/AdsManager.h"
#include "game/PrefKeys.h"
#include "menus/MenuHelpers.h"
#include "menus/MusicController.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/KelmorAnalytics.h"

void EnvSelection::Start() {
  // Must come before ResetButtons, or arena 0 would show its lock on a first visit.
  PlayerPrefs::SetInt(PrefKeys::EnvUnlocked(0), 1);
  ResetButtons();
  if (!m_ScrolRect || !m_ScrolRect->content) return;
  const auto& children = m_ScrolRect->content->transform().children();
  if (children.empty()) return;
  if (auto* first = children.front()->gameObject().GetComponent<RectTransform>()) ScrollToTargetElement(*first);
}

void EnvSelection::ResetButtons() {
  // Locks sets the count; a button with no entry in Locks keeps its state.
  for (size_t i = 0; i < Locks.size(); ++i) {
    const bool unlocked = PlayerPrefs::GetInt(PrefKeys::EnvUnlocked(static_cast<int>(i))) == 1;
    SetShown(Locks[i], !unlocked);
    if (i < envBtns.size() && envBtns[i]) envBtns[i]->interactable = unlocked;
  }
}

void EnvSelection::ScrollToTargetElement(RectTransform& targetElement) {
  if (!m_ScrolRect || !m_ScrolRect->content) return;
  RectTransform& content = *m_ScrolRect->content;
  // Without a viewport of its own, the scroll view's own rectangle serves as the visible width.
  RectTransform* viewport =
      m_ScrolRect->viewport ? m_ScrolRect->viewport.get() : m_ScrolRect->gameObject().GetComponent<RectTransform>();
  const float viewportWidth = viewport ? viewport->rect().width : 0.f;
  // The distance the content can travel: content 1500 wide in a viewport of 500 leaves 1000.
  const float span = content.rect().width - viewportWidth;
  // A row that fits its viewport has no span; the element then counts as at the start.
  const float p = span != 0.f ? targetElement.anchoredPosition.x / span : 0.f;
  const int childCount = static_cast<int>(content.transform().children().size());
  // Of five children, indexes 0 to 2 follow their position and 3 and 4 take 1. An element at x =
  // 700 with span 1000 has p = 0.7, so q = 0.5, and the line below sends 0.3.
  const float q = targetElement.transform().GetSiblingIndex() < childCount - 2 ? Mathf::Clamp01(p) - 0.2f : 1.f;
  m_ScrolRect->SetHorizontalNormalizedPosition(Mathf::Clamp01(q) - 0.2f);
}

// Without the ad facade there is no unlock at all. The arena is granted at the request, without
// waiting for the ad.
void EnvSelection::UnlockEnv(int env) {
  AddsCalling* ads = AddsCalling::Instance();
  if (!ads) return;
  const auto index = static_cast<std::size_t>(env);
  // The name only feeds the analytics text. A negative env turns into a huge index and fails the
  // bounds test, giving an empty name.
  const std::string button = index < envBtns.size() && envBtns[index] ? envBtns[index]->gameObject().name : "";
  AdsManager::Analytics("Env " + button + " Unlocked with RewardedVideo");
  ads->ShowRewardedAds();
  PlayerPrefs::SetInt(PrefKeys::EnvUnlocked(env), 1);
  ResetButtons();
}

void EnvSelection::SelectEnv(int id) {
  MusicController::Click();
  PlayerPrefs::SetInt(PrefKeys::Env, id);
  if (AddsCalling* ads = AddsCalling::Instance()) ads->ShowAds();
  KelmorAnalytics::Log("Enivoronment_" + std::to_string(id) + "_Selected");
  LoadSelectedScene("Controller");
}

void EnvSelection::BackToCharacterSelection() {
  MusicController::Click();
  SceneManager::LoadSceneAsync("CharacterSelection");
}

void EnvSelection::LoadSelectedScene(std::string_view sceneName) { ShowLoadingAndLoad(LoadingPanel, sceneName); }
