#pragma once
// A static name for one value of the current engine's AdsState (AdsState.h): it reads as the
// value (a T&), takes assignments and compares like it, so `AddIds::JsonLink = "x"` and
// `if (AddIds::JsonLink == "")` read as they would on a plain static. Member calls go through
// get() or ->. Needs a current engine.
#include <ostream>
#include <string>
#include <utility>

#include "ads/AdsState.h"

template <auto Member>
class AdsStateField;

template <class T, T AdsState::*Member>
class AdsStateField<Member> {
 public:
  T& get() const { return AdsState::Current().*Member; }
  operator T&() const { return get(); }
  T* operator->() const { return &get(); }
  AdsStateField& operator=(T value) {
    get() = std::move(value);
    return *this;
  }
  AdsStateField& operator=(const AdsStateField& other) {
    if (this != &other) get() = other.get();
    return *this;
  }
  AdsStateField() = default;
  AdsStateField(const AdsStateField&) = delete;

  friend bool operator==(const AdsStateField& a, const T& b) { return a.get() == b; }
  friend bool operator==(const AdsStateField& a, const char* b) requires std::same_as<T, std::string> {
    return a.get() == b;
  }
  friend T operator+(const char* a, const AdsStateField& b) requires std::same_as<T, std::string> {
    return a + b.get();
  }
  friend T operator+(const T& a, const AdsStateField& b) requires std::same_as<T, std::string> { return a + b.get(); }
  friend T operator+(const AdsStateField& a, const char* b) requires std::same_as<T, std::string> {
    return a.get() + b;
  }
  friend std::ostream& operator<<(std::ostream& out, const AdsStateField& f) { return out << f.get(); }
};

// The same for one of the state's events: the event's own operations, on the current engine's.
template <auto Member>
class AdsStateEvent;

template <class... Args, StaticEvent<Args...> AdsState::*Member>
class AdsStateEvent<Member> {
 public:
  using Event = StaticEvent<Args...>;
  Event& get() const { return AdsState::Current().*Member; }
  typename Event::HandlerId Add(typename Event::Handler handler) const { return get().Add(std::move(handler)); }
  void Remove(typename Event::HandlerId id) const { get().Remove(id); }
  void Assign(typename Event::Handler handler) const { get().Assign(std::move(handler)); }
  void Clear() const { get().Clear(); }
  bool empty() const { return get().empty(); }
  void Invoke(Args... args) const { get().Invoke(args...); }
};
