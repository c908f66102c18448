#include <string>

#include "menus/EnvSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/SceneList.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

namespace {
constexpr float kCardWidth = 520, kCardGap = 60;
const char* const kArenaNames[] = {"Jungle Yard", "Temple Steps", "Treetop Maze"};
}  // namespace

void BuildEnvSelectionScene() {
  MenuScreen screen = MakeMenuScreen("EnvSelection", MenuColors::backdrop);
  Transform& canvas = screen.canvas->transform();
  auto& selection = GameObject::Create("EnvSelection").AddComponent<EnvSelection>();
  Ref<EnvSelection> s(selection);

  MakeLabel("Title", canvas, UiPlace::At({0.5f, 1}, {0, -60}, {1200, 120}), "Choose an arena", 84);
  GameObject& view = MakeUiObject("ArenaScroll", canvas, UiPlace::At({0.5f, 0.5f}, {0, -40}, {1400, 600}));
  view.AddComponent<Image>().color = {0, 0, 0, 0.2f};  // catches drags between the cards
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;
  const float contentWidth = kArenaCount * (kCardWidth + kCardGap) + kCardGap;
  GameObject& content = MakeUiObject("Content", view.transform(),
                                     {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {contentWidth, 0}});
  scroll.content = *content.GetComponent<RectTransform>();
  scroll.viewport = *view.GetComponent<RectTransform>();

  for (int i = 0; i < kArenaCount; ++i) {
    const std::string index = std::to_string(i);
    const float x = kCardGap + i * (kCardWidth + kCardGap);
    Button& card = MakeButton("EnvButton_" + index, content.transform(),
                              {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {kCardWidth, 520}},
                              i < static_cast<int>(std::size(kArenaNames)) ? kArenaNames[i] : "Arena " + index,
                              [s, i] { if (s) s->SelectEnv(i); });
    Image& lock = MakePanel("Lock_" + index, card.transform(), UiPlace::Fill(), MenuColors::lock);
    MakeLabel("LockText", lock.transform(), UiPlace::At({0.5f, 0.5f}, {0, 90}, {480, 100}), "Locked", 56);
    MakeButton("UnlockButton_" + index, lock.transform(), UiPlace::At({0.5f, 0}, {0, 40}, {400, 110}),
               "Watch to unlock", [s, i] { if (s) s->UnlockEnv(i); }, HudColors::secondaryButton);
    selection.envBtns.emplace_back(card);
    selection.Locks.emplace_back(lock.gameObject());
  }
  selection.m_ScrolRect = scroll;
  BackVia(*screen.canvas, MakeButton("BackButton", canvas, UiPlace::At({0, 1}, {40, -40}, {240, 100}), "Back",
                                     [s] { if (s) s->BackToCharacterSelection(); }, HudColors::secondaryButton));

  selection.LoadingPanel = AddLoadingPanel(screen);
}
