#pragma once
// Messages for the player that outlast scene loads: an arena that cannot be played, progress that
// cannot be saved. The game posts them; the notice panel of the screen shows the oldest until the
// player dismisses it. One list per engine.
#include <deque>
#include <string>
#include <string_view>

class Notices {
 public:
  // The current engine's list.
  static Notices& Get();

  // A text that is waiting already is not posted twice.
  void Post(std::string text);
  // The oldest message not dismissed yet, or null.
  const std::string* Current() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
  void Dismiss();

 private:
  std::deque<std::string> waiting_;
};

// What the player reads when `url` could not be opened: the address, to copy.
std::string UnopenedLinkText(std::string_view url);

// Opens `url` with the system's opener; when that cannot be done (no desktop, no opener), posts
// the address, so the player can still copy it. True when the opener started.
bool OpenUrlOrPostIt(const std::string& url);
