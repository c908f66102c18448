// The stored navmesh reader. An input whose first byte is even is the whole file; otherwise the
// rest is a tile, sealed with its true size and checksum so the fuzzer gets past them to the
// tile's own checks and to Detour.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/navigation/NavMeshBakeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr std::uint64_t kHash = 0;
  const std::span<const unsigned char> rest(data + 1, size - 1);
  const std::string file = data[0] % 2 == 0 ? std::string(reinterpret_cast<const char*>(rest.data()), rest.size())
                                            : NavMeshBakeFile::Seal(rest, kHash);
  std::string error;
  NavMeshBakeFile::Read(file, kHash, error);
  return 0;
}
