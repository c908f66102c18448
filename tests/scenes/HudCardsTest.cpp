// The match's cards as the scene builds them: the result cards with the score and the coins, the
// win card closing up once its prize is doubled, and the tour's first card with the controls.
#include <gtest/gtest.h>

#include "game/MatchRules.h"
#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HudCanvas.h"

namespace {
// Builds the match HUD on its own, with no match scene behind it, and reads back the texts and
// rectangles of its cards. Each test makes an engine, sets the resolution, calls BuildHudCanvas
// and then shows panels through the references it returns; where a card follows changing data or
// layout, a frame is stepped before it is read. This size has to agree with the resolution the
// tests set, since the rectangles are worked out from it.
constexpr Vector2 kScreen{1920, 1080};

Rect On(const GameObject& o) { return o.GetComponent<RectTransform>()->ScreenRect(kScreen); }

// Scores without a match to play.
class Scores : public MatchRules {
 public:
  std::vector<Banana*> Bananas() const override { return {}; }
  void ShowJailed(bool) override {}
  void ShowScore() override {}
  void AllBananasDelivered() override {}
};
// Expects the card's parts under a child called Frame and goes straight through each lookup, so a
// renamed child stops the test here.
const Text& Label(const GameObject& panel, const char* name) {
  return *panel.transform().Find("Frame")->Find(name)->gameObject().GetComponent<Text>();
}

TEST(ResultCardsTest, BothCardsTellTheScoreWithTheSidesAndTheCoins) {
  Engine engine;
  Screen::SetResolution(1920, 1080, false);
  HudRefs hud = BuildHudCanvas();
  auto& rules = GameObject::Create("Rules").AddComponent<Scores>();
  // The HUD was built without being given any scores, so the rules have to be current before a
  // card is shown.
  MatchRules::current = rules;
  rules.runnerScore = 3;
  rules.chaserScore = 5;
  PlayerPrefs::SetInt(PrefKeys::Coins, 1250);
  for (GameObject* panel : {hud.WinPanel.get(), hud.LosePanel.get()}) {
    panel->SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Label(*panel, "FinalScore").text, "RUNNERS 3 : 5 HUNTERS") << panel->name;
    EXPECT_EQ(Label(*panel, "CoinBalance").text, "You have 1250 coins") << panel->name;
  }
  PlayerPrefs::SetInt(PrefKeys::Coins, 1550);  // a doubled prize paid while the card shows
  engine.Step(1.0 / 60);
  // The card is already up when the balance changes, so this proves that it follows the store
  // while it shows, not just when it opens.
  EXPECT_EQ(Label(*hud.LosePanel, "CoinBalance").text, "You have 1550 coins");
}

TEST(ResultCardsTest, TheWinCardClosesTheGapTheDoubleCoinsButtonLeaves) {
  Engine engine;
  Screen::SetResolution(1920, 1080, false);
  HudRefs hud = BuildHudCanvas();
  hud.WinPanel->SetActive(true);
  engine.Step(1.0 / 60);
  const GameObject& card = *hud.winCard;
  const GameObject& balance = Label(*hud.WinPanel, "CoinBalance").gameObject();
  // Heights grow upwards, so the top edge is y plus height. In the gap below, a balance at y 600
  // over a button at y 500 and 60 high gives 600 - 560 = 40.
  auto top = [](const GameObject& c) { return On(c).y + On(c).height; };
  auto below = [&](const GameObject& c) { return On(balance).y - top(c); };  // from the balance down to c
  const float spaced = below(hud.doubleCoinsButton->gameObject());
  const float buttonsApart = On(hud.nextButton->gameObject()).y - top(hud.winReplayButton->gameObject());
  // Measured before the button is hidden, as On works the rectangle out anew at each call.
  const float cardHeight = On(card).height, cardTop = top(card), balanceTop = top(balance);

  hud.freeCoinsBtn->SetActive(false);
  engine.Step(1.0 / 60);
  EXPECT_NEAR(below(hud.nextButton->gameObject()), spaced, 0.5f) << "Next moves up into the button's place";
  EXPECT_NEAR(On(hud.nextButton->gameObject()).y - top(hud.winReplayButton->gameObject()), buttonsApart, 0.5f);
  EXPECT_LT(On(card).height, cardHeight - 100);
  // A centred card that shrinks loses half at each end: 120 less in height brings its top down by
  // 60.
  EXPECT_NEAR(top(card), cardTop - (cardHeight - On(card).height) / 2, 0.5f) << "the card stays centred";
  EXPECT_NEAR(top(balance), balanceTop - (cardTop - top(card)), 0.5f) << "what is above keeps its place under the top";

  hud.freeCoinsBtn->SetActive(true);  // shown again, all goes back
  engine.Step(1.0 / 60);
  // A much tighter tolerance than above, because showing the button again must restore the layout,
  // not just come near it.
  EXPECT_NEAR(On(card).height, cardHeight, 1e-3f);
  EXPECT_NEAR(below(hud.doubleCoinsButton->gameObject()), spaced, 1e-3f);
}

TEST(TourCardTest, TheFirstCardListsTheControlsAsBound) {
  Engine engine;
  Screen::SetResolution(1920, 1080, false);
  HudRefs hud = BuildHudCanvas();
  KeyBindings keys;
  // Only jump is changed, so the text can say J only if the card reads the bindings; the other
  // keys appear as they are by default.
  keys.jump = KeyCode::J;
  Input::SetBindings(keys);
  hud.hudCanvas->SetActive(true);
  hud.TutorialPanel->SetActive(true);
  // Read with no frame stepped in between, so the text must be filled in by the time the panel has
  // been activated.
  const std::string& text = hud.TutorialPanel->transform().Find("Body")->gameObject().GetComponent<Text>()->text;
  EXPECT_NE(text.find("When the clock runs out"), std::string::npos) << text;
  EXPECT_NE(text.find("Mouse: look   W A S D: move\nLeft Shift: run   J: jump"), std::string::npos) << text;
}
}  // namespace
