/*
 * Rewrites the score and coin texts on each Update from the current match rules and the stored
 * balance; either text may be left unset.
 */
#include "scenes/hud/ResultTally.h"

#include <string>

#include "game/MatchRules.h"
#include "game/PrefKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

void ResultTally::Update() {
  if (score) {
    // Without current rules both sides read 0.
    const MatchRules* rules = MatchRules::current.get();
    const int runners = rules ? rules->runnerScore : 0, hunters = rules ? rules->chaserScore : 0;
    score->text = "RUNNERS " + std::to_string(runners) + " : " + std::to_string(hunters) + " HUNTERS";
  }
  if (coins) coins->text = "You have " + std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins)) + " coins";
}
