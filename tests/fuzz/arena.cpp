// The arena loader on any text: a message or an arena, never a crash, never a bake over budget.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/arena/ArenaLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ArenaLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  return 0;
}
