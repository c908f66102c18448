/*
 * Turns changes in the match state into one-shot sounds by comparing each frame with values
 * remembered from the last. WatchRunners collects the runners once they exist, and Update then
 * plays a cue for each score that rose and each runner whose jail state flipped. The remembered
 * values move on even when a source or clip is missing, so a cue is dropped, not played late.
 */
#include "scenes/audio/MatchSounds.h"

#include "ai/AI_Manager.h"
#include "game/MatchRules.h"
#include "match/GameController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "player/TPMovementRB.h"

void MatchSounds::UseGameCues(MatchSounds& sounds) {
  static const auto deliver = AudioClip::Create("Deliver", 0.6f, "deliver");
  static const auto catchCue = AudioClip::Create("CatchCue", 0.45f, "catch_cue");
  static const auto jail = AudioClip::Create("Jail", 0.7f, "jail");
  static const auto release = AudioClip::Create("Release", 0.5f, "release");
  sounds.deliverCue = deliver;
  sounds.catchCue = catchCue;
  sounds.jailCue = jail;
  sounds.releaseCue = release;
}

void MatchSounds::WatchRunners() {
  GameController* game = GameController::instance.get();
  // Leaves watching_ false, so Update tries again next frame until the runners are there.
  if (!game || game->runners.empty()) return;
  for (const Ref<AI_Manager>& ai : game->runners)
    if (ai) runners_.push_back({Ref<Monkey>(ai.get()), false});
  // The player counts only when playing as a runner.
  if (game->player && !game->player->isChaser) runners_.push_back({Ref<Monkey>(game->player.get()), false});
  watching_ = true;
}

void MatchSounds::Update() {
  MatchRules* rules = MatchRules::current.get();
  if (!rules) return;
  if (!watching_) WatchRunners();
  // Two points in the same frame give one chime.
  if (rules->runnerScore > runnerScore_ && scoreSource && deliverCue) scoreSource->PlayOneShot(deliverCue);
  if (rules->chaserScore > hunterScore_ && scoreSource && catchCue) scoreSource->PlayOneShot(catchCue);
  runnerScore_ = rules->runnerScore;
  hunterScore_ = rules->chaserScore;
  for (Watched& w : runners_) {
    if (!w.monkey || w.monkey->jailed() == w.jailed) continue;
    w.jailed = w.monkey->jailed();
    if (w.jailed && jailSource && jailCue && rules->jailPoint) {
      jailSource->transform().SetPosition(rules->jailPoint->position());
      jailSource->PlayOneShot(jailCue);
    } else if (!w.jailed && releaseSource && releaseCue) {
      releaseSource->transform().SetPosition(w.monkey->transform().position());
      releaseSource->PlayOneShot(releaseCue);
    }
  }
}
