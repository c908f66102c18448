// The preference store's open-and-recover path on any file: it opens (or moves the file aside and
// starts afresh, or refuses with a message), then reads, lists and writes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {
// In memory where the system has such a folder: the store syncs every write, which on a disk
// makes this target a hundred times slower. Removed when the fuzzer exits.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quillfen-fuzz-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "quillfen-fuzz";
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = Folder();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
  std::ofstream(PrefsFileIn(folder), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  LogCapture quiet;
  if (auto store = SqlitePrefStore::Open(folder)) {
    (void)store->All();
    (void)store->Get("Coins");
    store->Set("Coins", 1);
  }
  return 0;
}
