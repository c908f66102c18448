// The ads' configuration file on any text, read as both of its readers read it: the ad unit
// identifiers (each input overwrites what the last one set) and the SDK key table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AddIds.h"
#include "ads/SdkKeyManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine engine;  // the ads' state lives in an engine; one serves every input
  LogCapture quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  AddIds::ApplyConfig(text, "fuzz.json");
  (void)SdkKeyManager::BuildTable(text, "fuzz.json");
  return 0;
}
