// The remote ad document's parser on any body a server could send.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/AdIdsDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AdIdsDocument document = ParseAdIdsDocument(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document.ok && !document.entries.empty()) __builtin_trap();  // a failed parse applies nothing
  return 0;
}
