// The VAST parser on any text, as an ad server could answer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ads/VastDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const VastParse parse = ParseVast(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parse.kind == VastParse::Kind::Ad && parse.ad.wrapper && parse.ad.adTagUri.empty()) __builtin_trap();
  return 0;
}
