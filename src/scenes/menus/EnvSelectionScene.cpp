/*
 * Builds the arena choice screen: a row of cards that scrolls sideways, one per arena, each with a
 * lock that offers an unlock button. MakeArenaCard loads the arena and draws its map and name; the
 * scene builder adds the lock and hands card, lock and scroll view to the EnvSelection component.
 * The arena index ties these together: it sets the card's place, is passed to SelectEnv and
 * UnlockEnv, and is the position in envBtns and Locks.
 */
#include <functional>
#include <string>

#include "menus/EnvSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/SceneList.h"
#include "scenes/arena/ArenaLoader.h"
#include "scenes/menus/ArenaMap.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

namespace {
// The row fits the 4:3 canvas (1440 units) whole, so it starts with its first card in full.
constexpr float kCardWidth = 420, kCardHeight = 540, kCardGap = 40, kMapSide = 360;
// One gap before each card and one after the last. Three arenas, for example, give 3 x 460 + 40 =
// 1420 units, within the 1440.
constexpr float kRowWidth = kArenaCount * (kCardWidth + kCardGap) + kCardGap;

// A card: the arena's map with its name under it, fitted to the card.
Button& MakeArenaCard(Transform& content, int i, float x, std::function<void()> onClick) {
  // An arena that fails to load still gets a card, without a map and named by its number (index 1
  // gives "Arena 2"), so the cards stay in step with the arena indexes.
  const ArenaLoadResult loaded = ArenaLoader::Load(i);
  const std::string name = loaded.ok() ? loaded.arena->name : "Arena " + std::to_string(i + 1);
  Image& face = MakePanel("EnvButton_" + std::to_string(i), content,
                          {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {kCardWidth, kCardHeight}}, HudColors::card);
  auto& card = face.gameObject().AddComponent<Button>();
  card.onClick.AddListener(std::move(onClick));
  if (loaded.ok()) {
    Image& map = MakePanel("Map", face.transform(), UiPlace::At({0.5f, 1}, {0, -24}, {kMapSide, kMapSide}),
                           Color::white(), false);
    map.sprite = ArenaMapSprite(*loaded.arena);
    map.raycastTarget = false;
  }
  // The label and the font fitting must use the same width, 380 units here, or a long name could
  // overrun its label.
  const float titleWidth = kCardWidth - 40;
  MakeLabel("Text", face.transform(), UiPlace::At({0.5f, 0}, {0, 30}, {titleWidth, 100}), name,
            FitFontSize(name, 52, titleWidth));
  return card;
}
}  // namespace

void BuildEnvSelectionScene() {
  MenuScreen screen = MakeMenuScreen("EnvSelection", MenuColors::backdrop);
  Transform& canvas = screen.canvas->transform();
  auto& selection = GameObject::Create("EnvSelection").AddComponent<EnvSelection>();
  Ref<EnvSelection> s(selection);

  // Clear of the banner at the top centre.
  MakeLabel("Title", canvas, UiPlace::At({0.5f, 1}, {0, -85}, {1200, 120}), "Choose an arena", 84);
  GameObject& view = MakeUiObject("ArenaScroll", canvas, UiPlace::At({0.5f, 0.5f}, {0, -40}, {kRowWidth, 600}));
  view.AddComponent<Image>().color = {0, 0, 0, 0.2f};  // catches drags between the cards
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;
  // As wide as the whole row and stretched to the view's height; the left anchor and pivot start
  // it at the first card.
  GameObject& content = MakeUiObject("Content", view.transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kRowWidth, 0}});
  scroll.content = *content.GetComponent<RectTransform>();
  scroll.viewport = *view.GetComponent<RectTransform>();

  for (int i = 0; i < kArenaCount; ++i) {
    const std::string index = std::to_string(i);
    // Cards start at 40, 500, 960 and so on.
    const float x = kCardGap + i * (kCardWidth + kCardGap);
    Button& card = MakeArenaCard(content.transform(), i, x, [s, i] {
      if (s) s->SelectEnv(i);
    });
    // Parented to the card and filling it, so it covers the map and the name and scrolls with
    // them.
    Image& lock = MakePanel("Lock_" + index, card.transform(), UiPlace::Fill(), MenuColors::lock);
    MakeLabel("LockText", lock.transform(), UiPlace::At({0.5f, 0.5f}, {0, 90}, {kCardWidth - 40, 100}), "Locked", 56);
    MakeButton(
        "UnlockButton_" + index, lock.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {kCardWidth - 60, 110}),
        "Watch to unlock",
        [s, i] {
          if (s) s->UnlockEnv(i);
        },
        HudColors::secondaryButton);
    selection.envBtns.emplace_back(card);
    selection.Locks.emplace_back(lock.gameObject());
  }
  selection.m_ScrolRect = scroll;
  BackVia(*screen.canvas, MakeButton(
                              "BackButton", canvas, UiPlace::At({0, 1}, {40, -40}, {240, 100}), "Back",
                              [s] {
                                if (s) s->BackToCharacterSelection();
                              },
                              HudColors::secondaryButton));

  selection.LoadingPanel = AddLoadingPanel(screen);
}
