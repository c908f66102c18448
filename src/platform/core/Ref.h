#pragma once
// A weak handle to an engine object that knows when its object is gone: it reads as empty (false,
// get() == nullptr) once the object has been destroyed. This is the game's "is it a live object"
// test. Dereferencing an empty Ref is a programming error and aborts.
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) { Reset(obj); }
  Ref(T& obj) { Reset(&obj); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : owner_(other.owner_), ptr_(other.ptr_) {}

  T* get() const {
    auto owner = owner_.lock();
    return owner && !owner->IsDestroyed() ? ptr_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  // Same object (both empty counts as equal).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class>
  friend class Ref;

  void Reset(T* obj) {
    if (!obj) return;
    owner_ = OwnerOf(*obj);
    ptr_ = obj;
  }
  T* Checked() const {
    T* p = get();
    if (!p) std::abort();
    return p;
  }
  // The object whose lifetime decides this one's: itself, or for a Transform its game object.
  template <class U>
  static std::weak_ptr<Object> OwnerOf(U& obj) {
    if constexpr (std::is_base_of_v<Object, U>)
      return static_cast<Object&>(obj).weak_from_this();
    else
      return obj.lifetimeOwner();
  }

  std::weak_ptr<Object> owner_;
  T* ptr_ = nullptr;
};
