#pragma once
// std::atomic<std::shared_ptr<T>>, the part of it the game uses (load, store,
// compare_exchange_weak), as AtomicSharedPtr. The browser build's libc++ (13) lacks that
// specialisation; there it is LockedSharedPtr, a plain shared_ptr under a mutex with the same
// results, compiled on every target so its tests run on the desktop.
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

template <class T>
class LockedSharedPtr {
 public:
  std::shared_ptr<T> load() const {
    std::lock_guard lock(mutex_);
    return ptr_;
  }
  void store(std::shared_ptr<T> desired) {
    std::lock_guard lock(mutex_);
    ptr_.swap(desired);  // the old value is released after the lock, by `desired`
  }
  // Replaces the pointer by `desired` when it still is `expected`; else puts it into `expected`.
  bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
    std::lock_guard lock(mutex_);
    if (ptr_ == expected) {
      ptr_.swap(desired);
      return true;
    }
    expected = ptr_;
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> ptr_;
};

#if defined(__cpp_lib_atomic_shared_ptr)
template <class T>
using AtomicSharedPtr = std::atomic<std::shared_ptr<T>>;
#else
template <class T>
using AtomicSharedPtr = LockedSharedPtr<T>;
#endif
