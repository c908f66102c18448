/*
 * Queues popups per engine and passes the answer of the front one to the listeners of its kind.
 * Show appends, Press removes the front dialog and reports its result, and Dismiss is a Press of
 * the dialog's own dismiss button. The serial rises whenever a dialog reaches the front, whether
 * through Show or Press.
 */
#include "platform/dialogs/Dialogs.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/ui/Notices.h"

namespace {
struct Subscription {
  Dialogs::ListenerId id;
  DialogKind kind;
  Dialogs::Listener listener;
};

struct DialogState {
  std::deque<NativeDialog> queue;  // front = up now
  std::uint64_t shown = 0;
  std::vector<Subscription> subscriptions;
  Dialogs::ListenerId nextId = 1;
};

DialogState& State() { return Engine::Current().Service<DialogState>(); }
}  // namespace

void Dialogs::Show(NativeDialog dialog) {
  DialogState& s = State();
  s.queue.push_back(std::move(dialog));
  // Only a dialog entering an empty queue is up at once. Showing A and then B leaves the serial at
  // 1; pressing A brings B up and makes it 2.
  if (s.queue.size() == 1) ++s.shown;
}

const NativeDialog* Dialogs::current() {
  DialogState& s = State();
  return s.queue.empty() ? nullptr : &s.queue.front();
}

std::uint64_t Dialogs::currentSerial() { return State().shown; }

void Dialogs::Press(int index) {
  DialogState& s = State();
  if (s.queue.empty() || index < 0 || index >= static_cast<int>(s.queue.front().buttons.size())) {
    Debug::LogWarning("dialog button " + std::to_string(index) + " pressed with no such button up");
    return;
  }
  // The dialog leaves the queue before listeners run, so one that shows another dialog or reads
  // current() finds the queue already advanced.
  NativeDialog dialog = std::move(s.queue.front());
  s.queue.pop_front();
  if (!s.queue.empty()) ++s.shown;
  const MessageState result = dialog.buttons[static_cast<std::size_t>(index)].result;
  if (result == MessageState::RATED && !dialog.appLink.empty()) OpenUrlOrPostIt(dialog.appLink);
  // A listener may subscribe or unsubscribe while it is told.
  std::vector<Listener> told;
  for (const auto& sub : s.subscriptions)
    if (sub.kind == dialog.kind) told.push_back(sub.listener);
  // Works on the copies, so a listener unsubscribed during this round is still told, and one added
  // during it is not.
  for (const auto& listener : told) listener(result);
}

bool Dialogs::Dismiss() {
  const NativeDialog* up = current();
  if (!up) return false;
  Press(up->dismissButton);
  return true;
}

Dialogs::ListenerId Dialogs::Subscribe(DialogKind kind, Listener listener) {
  DialogState& s = State();
  // Ids start at 1 and are not reused within an engine.
  const ListenerId id = s.nextId++;
  s.subscriptions.push_back({id, kind, std::move(listener)});
  return id;
}

void Dialogs::Unsubscribe(ListenerId id) {
  auto& subs = State().subscriptions;
  std::erase_if(subs, [id](const Subscription& sub) { return sub.id == id; });
}
