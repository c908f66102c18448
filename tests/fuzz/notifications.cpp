// The reminder texts' parser on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Debug.h"
#include "services/AppNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LogCapture quiet;
  (void)AppNotifications::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  return 0;
}
