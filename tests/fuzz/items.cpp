// The item catalogue's parser on any text; the first byte picks the category (skins read a
// texture, the others parts).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Debug.h"
#include "scenes/items/ItemCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  LogCapture quiet;
  ItemCatalog::ParseCategory(data[0] % 4, std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz.json");
  return 0;
}
