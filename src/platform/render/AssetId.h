#pragma once
// An id no other asset of the process ever has: made fresh for every asset, a copy included, and
// never handed out again. GPU caches key on it, so an asset made where a freed one lived is
// never drawn with the freed one's geometry.
#include <atomic>
#include <cstdint>

class AssetId {
 public:
  AssetId() : value_(Next()) {}
  AssetId(const AssetId&) : value_(Next()) {}
  AssetId& operator=(const AssetId&) { return *this; }  // an asset keeps its own id
  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t Next() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  std::uint64_t value_;
};
