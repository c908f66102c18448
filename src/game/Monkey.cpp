/*
 * Handles a monkey's sounds and its time in jail. Caught moves it to the jail and starts
 * ResetAfterTime, which later places it at a reset point and returns control; jailed_ spans both.
 */
#include "game/Monkey.h"

#include "game/MatchRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Monkey::ScreamEffect(AudioSource* source) {
  remainingTime -= Time::deltaTime();
  if (remainingTime > 0) return;
  const auto& clip = toggleScream ? monkeyScream1 : monkeyScream2;
  // Timer and toggle advance even without a source or clip, so a missing sound only costs its
  // turn.
  remainingTime = timeIntervalSfx;
  if (source && clip) source->PlayOneShot(clip);
  toggleScream = !toggleScream;
}

void Monkey::PlayPunch() {
  AudioSource* source = PunchSource();
  if (source && punchEffect) source->PlayOneShot(punchEffect);
}

bool Monkey::Caught() {
  // Jailed already: a second touch (two hunters in one step) must not score twice.
  if (isChaser || jailed_) return false;
  jailed_ = true;
  OnJailed();
  MatchRules* rules = MatchRules::current.get();
  if (rules && rules->jailPoint) transform().SetPositionAndRotation(rules->jailPoint->position(), Quat::identity);
  StartCoroutine(ResetAfterTime());
  return true;
}

Routine Monkey::ResetAfterTime() {
  co_await WaitForSeconds(MatchRules::kJailTime);
  // Looked up again because the match may have gone during the wait.
  if (MatchRules* rules = MatchRules::current.get()) {
    if (Transform* point = rules->DrawResetPoint()) {
      transform().SetPosition(point->position());
      MatchRules::TraceRelease(gameObject(), *point);
    }
  }
  OnReleased();
  // Cleared last, so no catch counts before the move and release are done.
  jailed_ = false;
}
