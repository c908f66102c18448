// The house ads' catalogue parser on any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ads/AdCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)AdCatalogue::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
