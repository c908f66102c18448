// The browser build's stand-in for std::atomic<std::shared_ptr>: the same answers on one thread,
// and no lost update when threads race to replace it.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/AtomicSharedPtr.h"

TEST(LockedSharedPtr, LoadsStoresAndSwapsOnlyWhatItStillHolds) {
  LockedSharedPtr<const int> p;
  EXPECT_EQ(p.load(), nullptr);
  auto one = std::make_shared<const int>(1);
  p.store(one);
  EXPECT_EQ(p.load(), one);

  auto stale = std::make_shared<const int>(1);  // equal value, another object
  auto two = std::make_shared<const int>(2);
  // The comparison is by pointer, not by value: stale also holds 1 but is another object, so the
  // swap is refused.
  EXPECT_FALSE(p.compare_exchange_weak(stale, two));
  EXPECT_EQ(stale, one) << "a failed exchange hands back what it holds";
  EXPECT_TRUE(p.compare_exchange_weak(stale, two));
  EXPECT_EQ(*p.load(), 2);
}

TEST(LockedSharedPtr, RacingCopyAndSwapEditsLoseNone) {
  LockedSharedPtr<const std::vector<int>> list;
  // The list starts as an empty vector rather than null, because each thread dereferences what it
  // loads.
  list.store(std::make_shared<const std::vector<int>>());
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&list, t] {
      for (int i = 0; i < kEach; ++i) {
        auto current = list.load();
        std::shared_ptr<const std::vector<int>> next;
        do {
          // The copy is made anew on every try. A failed exchange has put the list's latest vector
          // into current, and appending to an older copy would drop the other threads' numbers.
          auto copy = std::make_shared<std::vector<int>>(*current);
          copy->push_back(t * kEach + i);
          next = std::move(copy);
        } while (!list.compare_exchange_weak(current, next));
      }
    });
  for (auto& t : threads) t.join();
  // Four threads append 500 numbers each, so a single lost update leaves fewer than 2000.
  EXPECT_EQ(list.load()->size(), static_cast<std::size_t>(kThreads * kEach));
}
