#pragma once
// A multicast event whose handler list is replaced as a whole, atomically, on every add, remove
// or assignment, so a handler may be added from another thread while the main thread raises it.
// Raising runs the list as it was when the raise began.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/AtomicSharedPtr.h"

template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = std::uint64_t;

  HandlerId Add(Handler handler) {
    const HandlerId id = nextId_.fetch_add(1);
    Swap([&](List& list) { list.push_back({id, handler}); });
    return id;
  }
  void Remove(HandlerId id) {
    Swap([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
  }
  // Replaces every handler by `handler` (none clears the list).
  void Assign(Handler handler) {
    auto fresh = std::make_shared<List>();
    if (handler) fresh->push_back({nextId_.fetch_add(1), std::move(handler)});
    handlers_.store(std::move(fresh));
  }
  void Clear() { Assign(nullptr); }

  bool empty() const {
    const auto list = handlers_.load();
    return !list || list->empty();
  }
  void Invoke(Args... args) const {
    const auto list = handlers_.load();
    if (!list) return;
    for (const Entry& e : *list) e.handler(args...);
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void Swap(Edit edit) {
    auto current = handlers_.load();
    std::shared_ptr<const List> next;
    do {
      auto copy = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      edit(*copy);
      next = std::move(copy);
    } while (!handlers_.compare_exchange_weak(current, next));
  }

  AtomicSharedPtr<const List> handlers_;
  std::atomic<HandlerId> nextId_{1};
};
