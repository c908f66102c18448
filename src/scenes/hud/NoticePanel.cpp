#include "scenes/hud/NoticePanel.h"

#include <sstream>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"
#include "scenes/widgets/HudWidgets.h"

namespace {
constexpr std::size_t kLineCharacters = 52;  // what fits the card's width at the text's size

constexpr Color kCard{0.08f, 0.1f, 0.14f, 1};  // opaque: the screen's own labels must not show through

// Each paragraph's words laid out in lines of at most kLineCharacters (a longer word gets a line
// of its own).
std::string Wrapped(const std::string& text) {
  std::istringstream paragraphs(text);
  std::string out, paragraph;
  bool first = true;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string lines, line, word;
    while (words >> word) {
      if (!line.empty() && line.size() + 1 + word.size() > kLineCharacters) {
        lines += line + "\n";
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    out += (first ? "" : "\n") + lines + line;
    first = false;
  }
  return out;
}

// Shows the oldest notice, or hides the panel when none waits.
class NoticeView : public Behaviour {
 public:
  Ref<GameObject> panel;
  Ref<Text> text;

  void Update() override {
    const std::string* notice = Notices::Get().Current();
    if (!panel || !text) return;
    if (!notice) {
      if (panel->activeSelf()) panel->SetActive(false);
      return;
    }
    if (shown_ != *notice) {
      shown_ = *notice;
      text->text = Wrapped(shown_);
    }
    if (!panel->activeSelf()) {
      transform().SetAsLastSibling();  // over widgets added after it
      panel->SetActive(true);
    }
  }

 private:
  std::string shown_;
};
}  // namespace

void AddNoticePanel(Transform& canvas) {
  GameObject& holder = MakeUiObject("Notices", canvas, UiPlace::Fill());
  GameObject& panel =
      MakePanel("NoticePanel", holder.transform(), UiPlace::Fill(), {0, 0, 0, 0.6f}, false).gameObject();
  Image& card = MakePanel("NoticeCard", panel.transform(), UiPlace::At({0.5f, 0.5f}, {0, 0}, {1300, 560}), kCard);
  Text& text = MakeLabel("NoticeText", card.transform(), UiPlace::Fill({0, 0.3f}, {1, 1}, 40), "", 44);
  MakeButton("NoticeOkButton", card.transform(), UiPlace::At({0.5f, 0}, {0, 50}, {320, 110}), "OK",
             [] { Notices::Get().Dismiss(); });
  panel.SetActive(false);
  auto& view = holder.AddComponent<NoticeView>();
  view.panel = panel;
  view.text = text;
}
