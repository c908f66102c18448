// The ad SDK key asset's parser on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/SdkKeyScriptable.h"
#include "platform/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LogCapture quiet;
  (void)SdkKeyScriptable::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  return 0;
}
