// The menu screens laid out at 1280x720, 1920x1080, 3840x2160 and 4:3, measured with the window's own
// fonts (no GL needed): every text's glyphs stay inside its rectangle, no two widgets a press
// can reach overlap, and the text on every plain button reads against it (a contrast of 4.5:1).
#include <gtest/gtest.h>
#include <imgui.h>

#include <cctype>
#include <string>
#include <vector>

#include "frontend/FontGlyphs.h"
#include "game/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGlyphs.h"
#include "scenes/SceneList.h"

namespace {
// Brings one menu screen up at several sizes and judges its layout from rectangles and colours,
// with no image rendered. A ScreenCase says which scene to load, which button to press and which
// panel to reveal, and Load applies these in that order while stepping the engine by hand. The
// fixture installs a glyph builder made from the window's fonts before a screen loads, because the
// text checks measure real glyph boxes. The tests then walk the loaded objects, and the suites at
// the end turn the rows of the case tables into named tests.
constexpr double kFrame = 1.0 / 60.0;

// The last two members default to nullptr, so a row may stop after press.
struct ScreenCase {
  const char* scene;
  const char* press;               // a button pressed after the scene loads, or nullptr
  const char* show = nullptr;      // a hidden panel shown after the scene loads
  const char* loseText = nullptr;  // the reason the lose panel gives
};
// The scene, press, show and loseText of a row become its test name, and googletest refuses
// duplicates, so a new row must differ from the others in letters or digits there. The two
// LosePanel rows differ by loseText alone.
const ScreenCase kScreens[] = {
    {"MainMenu", nullptr},
    {"MainMenu", "SettingsButton"},
    {"CharacterSelection", nullptr},
    {"Customizations", "SkinTab"},
    {"Customizations", "OutfitTab"},
    {"Customizations", "GlassesTab"},
    {"Customizations", "HatTab"},
    {"EnvSelection", nullptr},
    {"Controller", nullptr, "HUD"},
    {"Controller", nullptr, "PausePanel"},
    {"Controller", nullptr, "WinPanel"},
    {"Controller", nullptr, "LosePanel", "Runners Got All the Bananas !"},
    {"Controller", nullptr, "LosePanel", "Hunters Scored More Points"},
    {"MainMenu", nullptr, "LoadingPanel"},
    {"MainMenu", "SettingsButton", "ControlsPanel"},
    {"MainMenu", nullptr, "QuitPanel"},
};
const Vector2 kSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}, {1024, 768}};

// The shared extent on an axis goes negative when the rectangles are apart. Both extents must
// exceed 1, so neighbours that touch or graze pass: spans 0 to 100 and 99.5 to 200 share 0.5 and
// do not count.
bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 1 && h > 1;
}

// The walk starts at the child itself, so a transform counts as inside itself. The reachability
// check needs that for a press that hits the widget and not its caption.
bool Inside(const Transform& child, const Transform& parent) {
  for (const Transform* t = &child; t; t = t->parent())
    if (t == &parent) return true;
  return false;
}

// The button a text is the caption of: the nearest button above it drawn as a plain opaque fill
// (a picture's colours are its own), or nullptr.
const Image* PlainButtonUnder(const Text& text) {
  for (const Transform* t = text.transform().parent(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!o.GetComponent<Button>()) continue;
    // The search ends at the first Button found, plain or not, so a caption on a picture button is
    // never compared with a button further up.
    const Image* face = o.GetComponent<Image>();
    const bool plain = face && (!face->sprite || (!face->sprite->pixels && face->sprite->layers.empty()));
    // A see-through face would mix with what lies behind it, and its own colour would no longer be
    // the one the text is read against.
    return plain && face->color.a >= 0.99f ? face : nullptr;
  }
  return nullptr;
}

class ScreenLayoutTest : public testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    // The context has to exist before GetIO is called, since the font atlas filled on the next
    // line belongs to it.
    imgui_ = ImGui::CreateContext();
    const UiFonts fonts = AddUiFonts(*ImGui::GetIO().Fonts);
    TextGlyphs::current().builder = FontGlyphBuilder(fonts);
    RegisterGameScenes(engine_.scenes());
  }
  void TearDown() override {
    // The builder works from fonts in the context's atlas, so it is dropped before the context is
    // destroyed.
    TextGlyphs::current().builder = nullptr;
    ImGui::DestroyContext(imgui_);
  }
  void Load(const ScreenCase& screen, Vector2 size) {
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), false);
    PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);
    SceneManager::LoadSceneAsync(screen.scene);
    // The load is asynchronous, so a few frames run before objects are looked up by name.
    for (int i = 0; i < 3; ++i) engine_.Step(kFrame);
    if (screen.press) {
      GameObject* button = GameObject::Find(screen.press);
      // A failed assertion here leaves Load but not the test that called it, which is why the
      // layout test asks HasFatalFailure straight afterwards.
      ASSERT_NE(button, nullptr) << screen.press;
      button->GetComponent<Button>()->onClick.Invoke();
      for (int i = 0; i < 2; ++i) engine_.Step(kFrame);
    }
    // Passing true takes inactive objects into the search, which a hidden panel needs.
    if (screen.show)
      for (RectTransform* rt : FindObjectsOfType<RectTransform>(true))
        if (rt->gameObject().name == screen.show) rt->gameObject().SetActive(true);
    // This search leaves out the inactive flag, so it has to follow the step that shows the panel
    // holding the text.
    if (screen.loseText)
      for (Text* text : FindObjectsOfType<Text>())
        if (text->gameObject().name == "LoseText") text->text = screen.loseText;
  }
  Engine engine_;
  ImGuiContext* imgui_ = nullptr;
};

TEST_P(ScreenLayoutTest, TextsFitTheirRectanglesAndReachableWidgetsDoNotOverlap) {
  for (const Vector2 size : kSizes) {
    Load(GetParam(), size);
    if (HasFatalFailure()) return;
    const std::string at = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    EventSystem& events = EventSystem::current();
    std::vector<Graphic*> pressable;
    int texts = 0;
    for (Graphic* g : events.GraphicsInDrawOrder()) {
      RectTransform* rt = g->rectTransform();
      if (!rt) continue;
      if (const auto* text = dynamic_cast<Text*>(g)) {
        // The pixel density is set before GlyphBounds so that the glyphs are measured at the scale
        // this text has at the current screen size.
        SetGlyphPixelsPerUnit(rt->ScaleFactor(size));
        const Rect local = rt->rect(size);
        // A text that yields no glyph box is neither checked nor counted.
        if (const auto box = GlyphBounds(*text, local)) {
          ++texts;
          if (const Image* face = PlainButtonUnder(*text)) {
            EXPECT_GE(ContrastRatio(text->color, face->color), kReadableContrast)
                << at << ": \"" << text->text << "\" (" << g->gameObject().name << ") on " << face->gameObject().name
                << " is hard to read";
          }
          // One unit of spill is tolerated on each side: in a rectangle from 0 to 200, glyphs from
          // -0.8 to 200.5 pass and glyphs starting at -1.5 fail.
          constexpr float kSlack = 1;
          EXPECT_TRUE(box->x >= local.x - kSlack && box->x + box->width <= local.x + local.width + kSlack &&
                      box->y >= local.y - kSlack && box->y + box->height <= local.y + local.height + kSlack)
              << at << ": \"" << text->text << "\" (" << g->gameObject().name << ") spills out of its rectangle";
        }
      }
      const Selectable* s = g->GetComponent<Selectable>();
      if (!s || !s->IsInteractable()) continue;
      // Reachable: a press at its centre lands on it (or on its own caption).
      const Graphic* hit = events.Raycast(rt->ScreenRect(size).center());
      // A widget whose centre is covered by something else is left out, so buttons behind an open
      // panel are not reported as overlapping it.
      if (hit && Inside(hit->transform(), g->transform())) pressable.push_back(g);
    }
    // Without this a screen that came up empty would pass, as there would be nothing to measure.
    EXPECT_GT(texts, 0) << at;
    for (size_t i = 0; i < pressable.size(); ++i)
      for (size_t j = i + 1; j < pressable.size(); ++j) {
        const Transform &a = pressable[i]->transform(), &b = pressable[j]->transform();
        // A widget nested in another is meant to lie over it, so such pairs are not compared.
        if (Inside(a, b) || Inside(b, a)) continue;
        EXPECT_FALSE(
            Overlap(pressable[i]->rectTransform()->ScreenRect(size), pressable[j]->rectTransform()->ScreenRect(size)))
            << at << ": " << pressable[i]->gameObject().name << " overlaps " << pressable[j]->gameObject().name;
      }
  }
}

// The menus' pages open below the coin counter, which stays readable over them.
class MenuPageTest : public ScreenLayoutTest {};

TEST_P(MenuPageTest, LeavesTheCoinCounterClear) {
  for (const Vector2 size : kSizes) {
    Load(GetParam(), size);
    const GameObject* coins = GameObject::Find("CoinBox");
    const GameObject* page = GameObject::Find(GetParam().show);
    ASSERT_TRUE(coins && page);
    // The page is measured by its Frame child, so the page object's own rectangle plays no part in
    // the result.
    const Transform* frame = page->transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(Overlap(coins->GetComponent<RectTransform>()->ScreenRect(size),
                         frame->gameObject().GetComponent<RectTransform>()->ScreenRect(size)))
        << GetParam().show << " at " << size.x << "x" << size.y;
  }
}

// Each row must give show: the test looks the page up by it and the name generator builds a string
// from it, neither of which allows for nullptr.
const ScreenCase kMenuPages[] = {
    {"MainMenu", "SettingsButton", "ControlsPanel"},
    {"MainMenu", nullptr, "QuitPanel"},
};
INSTANTIATE_TEST_SUITE_P(Pages, MenuPageTest, testing::ValuesIn(kMenuPages),
                         [](const testing::TestParamInfo<ScreenCase>& page) { return std::string(page.param.show); });

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& screen) {
                           std::string name = std::string(screen.param.scene) +
                                              (screen.param.press ? screen.param.press : "") +
                                              (screen.param.show ? screen.param.show : "");
                           // Test names may not hold spaces or punctuation, so "Hunters Scored
                           // More Points" adds HuntersScoredMorePoints. The cast matters because
                           // isalnum is undefined for negative char values.
                           if (screen.param.loseText)
                             for (const char* c = screen.param.loseText; *c; ++c)
                               if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });
}  // namespace
