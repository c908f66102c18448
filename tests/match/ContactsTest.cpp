/*
 * Plays touches between characters, bananas and drop zones in a running match and checks what each
 * changes: who carries a banana, the scores, the effects on screen and the trace events. The first
 * fixture starts a match with a runner player and moves past the opening; the second leaves the
 * start to its test, which needs a hunter player and an open tutorial. Touches build on one
 * another, so their order within a test matters.
 */
#include "MatchWorld.h"

#include "platform/vibration/Vibration.h"

namespace {

class Contacts : public MatchWorld {
 protected:
  void SetUp() override {
    MatchWorld::SetUp();
    StartMatch(0);
    PlayPastStart();
  }
  GameObject& Player() { return gc->player->gameObject(); }
  // The index is also the number in the trace name: Runner(2) is reported as runner2 and Hunter(1)
  // as hunter1.
  GameObject& Runner(int i) { return gc->runners[static_cast<size_t>(i)]->gameObject(); }
  GameObject& Hunter(int i) { return gc->hunters[static_cast<size_t>(i)]->gameObject(); }
};

TEST_F(Contacts, APlayerPickUpCarriesTheBananaAndShowsItsDropPoint) {
  // Taken before the touch so that only the difference counts, whatever was recorded earlier.
  size_t pulses = Vibration::pulses().size();
  Touch(Player(), Banana(1));
  PickObj& banana = *gc->pickableObjects[1];
  EXPECT_TRUE(banana.isPicked);
  EXPECT_FALSE(banana.col->enabled());
  EXPECT_EQ(banana.transform().parent(), &Player().transform());
  EXPECT_TRUE(Zone(1).activeSelf());
  EXPECT_TRUE(banana.TargetHud->activeSelf());
  EXPECT_TRUE(Shown(ui->bananaEffect));
  EXPECT_FALSE(Shown(ui->runnerHint3));  // no tutorial
  EXPECT_EQ(Vibration::pulses().size(), pulses + 1);
  auto pick = Events("pick");
  ASSERT_EQ(pick.size(), 1u);
  EXPECT_EQ(pick[0]["who"], "player");
  EXPECT_EQ(pick[0]["banana"], 1);
}

TEST_F(Contacts, ACarrierIgnoresASecondBananaAndACarriedBananaStaysWithItsCarrier) {
  Touch(Runner(0), Banana(0));
  Touch(Runner(0), Banana(1));
  // Runner 0 already carries banana 0, so banana 1 stays free and no second pick event is written.
  EXPECT_FALSE(gc->pickableObjects[1]->isPicked);
  EXPECT_EQ(gc->pickableObjects[0]->PickCharacter.get(), Runner(0).GetComponent<PickUpObject>());
  // Its collider is off: nobody else can touch it any more.
  EXPECT_FALSE(gc->pickableObjects[0]->col->enabled());
  EXPECT_EQ(Events("pick").size(), 1u);
}

TEST_F(Contacts, TwoRunnersTouchingOneBananaInOneStepLeaveItWithTheFirst) {
  // Both contacts are already queued when the first pick switches the collider off.
  Touch(Runner(0), Banana(0));
  Touch(Runner(1), Banana(0));
  PickUpObject& second = *Runner(1).GetComponent<PickUpObject>();
  EXPECT_FALSE(second.objectPicked);
  EXPECT_EQ(gc->pickableObjects[0]->PickCharacter.get(), Runner(0).GetComponent<PickUpObject>());
  EXPECT_EQ(Banana(0).transform().parent(), &Runner(0).transform());
  EXPECT_EQ(Events("pick").size(), 1u);
  // The second runner is still free to pick another banana.
  Touch(Runner(1), Banana(1));
  EXPECT_EQ(gc->pickableObjects[1]->PickCharacter.get(), &second);
}

TEST_F(Contacts, AZoneAcceptsOnlyItsOwnBananasCarrierOnce) {
  Touch(Runner(0), Banana(0));
  Touch(Player(), Zone(0));   // not the carrier
  Touch(Runner(0), Zone(1));  // another banana's zone (hidden, but contacts still arrive)
  Touch(Hunter(0), Zone(0));
  // Three refused touches: the player and the hunter carry nothing, and the runner brought banana
  // 0 to zone 1.
  EXPECT_EQ(gc->runnerScore, 0);
  Touch(Runner(0), Zone(0));
  EXPECT_EQ(gc->runnerScore, 1);
  EXPECT_FALSE(Zone(0).activeSelf());
  EXPECT_FALSE(Banana(0).activeSelf());
  // Delivery detaches the banana as well as hiding it, and leaves the runner free to carry again.
  EXPECT_EQ(Banana(0).transform().parent(), nullptr);
  EXPECT_FALSE(Runner(0).GetComponent<PickUpObject>()->objectPicked);
  auto deliver = Events("deliver");
  ASSERT_EQ(deliver.size(), 1u);
  EXPECT_EQ(deliver[0]["who"], "runner0");
  EXPECT_EQ(deliver[0]["banana"], 0);
}

TEST_F(Contacts, TheLastDeliveryShowsItsEffectsBeforeTheResult) {
  Touch(Player(), Banana(0));
  Touch(Player(), Zone(0));
  Touch(Player(), Banana(1));
  // Picking up a banana shows this effect too, so it is hidden first; otherwise the check below
  // would pass even if the delivery showed nothing.
  ui->bananaEffect->SetActive(false);
  Touch(Player(), Zone(1));
  EXPECT_TRUE(Shown(ui->bananaEffect));
  EXPECT_TRUE(Shown(ui->WinPanel));
  EXPECT_EQ(Events("result").size(), 1u);
}

TEST_F(Contacts, AnAIHunterCatchesARunnerForAPointAndACaughtRunnerKeepsItsBanana) {
  Touch(Runner(2), Banana(0));
  Touch(Hunter(1), Runner(2));
  EXPECT_EQ(gc->chaserScore, 1);
  EXPECT_EQ(Runner(2).transform().position(), gc->jailPoint->position());
  auto caught = Events("caught");
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0]["who"], "runner2");
  EXPECT_EQ(caught[0]["by"], "hunter1");
  EXPECT_FALSE(Shown(ui->hitEffect));  // an AI catch shows nothing
  // Lets time pass so that the banana is checked well after the catch, not just at the moment of
  // it.
  engine.RunFor(5.1);
  EXPECT_EQ(gc->pickableObjects[0]->transform().parent(), &Runner(2).transform());
  EXPECT_TRUE(Runner(2).GetComponent<PickUpObject>()->objectPicked);
}

TEST_F(Contacts, RunnersAndHuntersAreNoHuntersAndHuntersCannotBeCaught) {
  Touch(Runner(0), Runner(1));
  Touch(Player(), Runner(0));
  Touch(Hunter(0), Hunter(1));
  // A catch needs a hunter touching a runner. These pairs are runner on runner, the runner player
  // on a runner, and hunter on hunter, so none scores.
  EXPECT_EQ(gc->chaserScore, 0);
  EXPECT_TRUE(Events("caught").empty());
}

// Adds nothing to MatchWorld, so no match is started in advance: the test picks role 1 and an
// unfinished tutorial itself.
class HunterContacts : public MatchWorld {};

TEST_F(HunterContacts, ThePlayersHunterTouchingAnAIHunterShowsTheHitAndCompletesTheTutorial) {
  StartMatch(1, false);
  PlayPastStart();
  size_t pulses = Vibration::pulses().size();
  Touch(gc->player->gameObject(), gc->hunters[0]->gameObject());
  // Feedback and points are separate: this touch shows the hit, vibrates and finishes the tutorial
  // without scoring.
  EXPECT_EQ(gc->chaserScore, 0);
  EXPECT_TRUE(Shown(ui->hitEffect));
  EXPECT_EQ(Vibration::pulses().size(), pulses + 1);
  EXPECT_FALSE(gc->isTutorial);
  EXPECT_TRUE(Shown(ui->TutorialComplete));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Tutorial(1)), 1);
}

}  // namespace
