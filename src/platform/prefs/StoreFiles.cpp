/*
 * Tells what kind of thing a path is, and walks a SQLite WAL in replay order to learn whether
 * commits would be left behind. WalDamage goes on only when OddFileKind finds nothing odd, then
 * reads the whole log into memory. The header's checksum seeds the first frame's, and each frame's
 * seeds the next, so one bad frame ends the chain. The frames after that point are then searched
 * for a commit.
 */
#include "platform/prefs/StoreFiles.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

std::string OddFileKind(const fs::path& file) {
  std::error_code ec;
  // Looks at the link itself, not its target; a lookup that fails with type none counts as nothing
  // odd.
  switch (fs::symlink_status(file, ec).type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
    case fs::file_type::regular:
      return "";
    case fs::file_type::symlink:
      return "a link";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

namespace {
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kWalMagic = 0x377f0682;  // | 1: checksums over big-endian words
constexpr std::uint32_t kWalVersion = 3007000;

std::uint32_t BigEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t LittleEndian(const unsigned char* p) {
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// SQLite's WAL checksum over `bytes` (a multiple of 8), continued from `sum`.
struct Checksum {
  std::uint32_t s0 = 0, s1 = 0;
  void Add(const unsigned char* data, std::size_t bytes, bool bigEndian) {
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
      // s1 takes in the s0 just updated, so the order matters: from zero, the words 1 and 2 give
      // s0 = 1, then s1 = 2 + 1 = 3. Sums wrap modulo 2^32.
      s0 += (bigEndian ? BigEndian(data + i) : LittleEndian(data + i)) + s1;
      s1 += (bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4)) + s0;
    }
  }
  bool Matches(const unsigned char* stored) const { return BigEndian(stored) == s0 && BigEndian(stored + 4) == s1; }
};
}  // namespace

std::string WalDamage(const fs::path& wal) {
  if (!OddFileKind(wal).empty()) return "";
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(wal, ec);
  // An empty result also covers a log that could not be checked: absent, unreadable or too long.
  if (ec || size <= kWalHeaderBytes || size > kMaxWalBytes) return "";
  std::vector<unsigned char> bytes(size);
  std::ifstream in(wal, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return "";

  const unsigned char* header = bytes.data();
  const std::uint32_t magic = BigEndian(header);
  const std::uint32_t pageSize = BigEndian(header + 8);
  const bool bigEndian = (magic & 1) != 0;
  Checksum sum;
  sum.Add(header, 24, bigEndian);
  // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, but 1000 & 999 is 992.
  const bool pageSizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  // With a bad header the page size is unknown, so the smallest possible frame decides: 32 + 24 +
  // 512 = 568 bytes or more counts as damage.
  const bool headerOk =
      (magic & ~1u) == kWalMagic && BigEndian(header + 4) == kWalVersion && pageSizeOk && sum.Matches(header + 24);
  // A header alone is what a writer leaves when it dies before its first frame.
  if (!headerOk) return size >= kWalHeaderBytes + kFrameHeaderBytes + 512 ? "its header is damaged" : "";

  const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
  const std::uint32_t salt1 = BigEndian(header + 16), salt2 = BigEndian(header + 20);
  // Frames left over from before the log was restarted carry other salts.
  auto ours = [&](const unsigned char* frame) {
    return BigEndian(frame + 8) == salt1 && BigEndian(frame + 12) == salt2;
  };
  std::size_t at = kWalHeaderBytes;
  for (; at + frameBytes <= size; at += frameBytes) {
    const unsigned char* frame = bytes.data() + at;
    Checksum next = sum;
    // The sum covers the frame header's first 8 bytes and the page, but not the salts or the
    // stored sum.
    next.Add(frame, 8, bigEndian);
    next.Add(frame + kFrameHeaderBytes, pageSize, bigEndian);
    if (!ours(frame) || !next.Matches(frame + 16)) break;
    sum = next;
  }
  // Replay stops at `at`. A later frame of this WAL (its salts) that ends a transaction was
  // committed after the one that broke, so its transaction would be lost.
  for (std::size_t later = at + frameBytes; later + frameBytes <= size; later += frameBytes) {
    const unsigned char* frame = bytes.data() + later;
    // Offset 4 is nonzero only in a commit frame. Checksums are no help here, since each builds on
    // the broken one.
    if (ours(frame) && BigEndian(frame + 4) != 0) return "a frame is damaged before a later commit";
  }
  return "";
}
