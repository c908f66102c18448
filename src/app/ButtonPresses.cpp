/*
 * Turns the text of a press list into timed entries and plays them back during the run. The parser
 * refuses the whole list on one bad entry; the presser, on its own lasting object, works through
 * the entries from the front, one per frame at most.
 */
#include "app/ButtonPresses.h"

#include "app/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

std::optional<std::vector<ButtonPress>> ParseButtonPresses(std::string_view list) {
  std::vector<ButtonPress> presses;
  while (!list.empty()) {
    const auto comma = list.find(',');
    const std::string_view entry = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const auto at = entry.find('@');
    ButtonPress press{std::string(entry.substr(0, at)), 0};
    if (press.name.empty()) return std::nullopt;
    if (at != std::string_view::npos) {
      const auto seconds = ParseNumber<float>(entry.substr(at + 1));
      // Written as a negated >= so that NaN, which fails every comparison, is refused too.
      if (!seconds || !(*seconds >= 0)) return std::nullopt;
      press.atSeconds = *seconds;
    }
    presses.push_back(std::move(press));
  }
  if (presses.empty()) return std::nullopt;
  return presses;
}

void ButtonPresser::Update() {
  // Only the front entry is looked at, so a later one waits its turn even when its own time has
  // already passed.
  if (presses.empty() || Time::time() < presses.front().atSeconds) return;
  GameObject* target = GameObject::Find(presses.front().name);
  // A button that is absent or hidden keeps its entry, which is tried again next frame and holds
  // back those behind it.
  if (!target || !target->activeInHierarchy()) return;
  EventSystem& events = EventSystem::current();
  events.Click(ScreenRectOf(*target, events.screenSize()).center());
  presses.erase(presses.begin());
}

void StartButtonPresses(const std::vector<ButtonPress>& presses) {
  GameObject& holder = GameObject::Create("ButtonPresser");
  Object::DontDestroyOnLoad(holder);
  holder.AddComponent<ButtonPresser>().presses = presses;
}
