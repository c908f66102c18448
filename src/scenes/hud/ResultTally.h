#pragma once
// What a result card tells beside its own texts: the match's final score with the side names
// ("RUNNERS 3 : 2 HUNTERS") and the player's coin balance, kept current while the card shows (a
// doubled prize lands later). Reads MatchRules' scores and the stored coins; writes only texts.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class ResultTally : public Behaviour {
 public:
  Ref<Text> score;
  Ref<Text> coins;

 protected:
  void OnEnable() override { Update(); }
  void Update() override;
};
