// The deployment configuration's parser on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "menus/DeploymentConfig.h"
#include "platform/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Declared ahead of the parse and held until return, so the two URL calls below run within its
  // lifetime as well.
  LogCapture quiet;
  const DeploymentConfig config =
      DeploymentConfig::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  (void)config.StoreUrl();
  (void)config.DeveloperUrl();
  return 0;
}
