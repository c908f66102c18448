#pragma once
// What the store's files on disk are, found without following a link or opening anything that
// could block (a named pipe): the store only ever opens regular files of its own folder. And
// whether a WAL holds committed frames that SQLite would not replay, so a copy is kept before
// SQLite discards them.
#include <cstdint>
#include <filesystem>
#include <string>

// "" when `file` is absent or a regular file; else what it is, in the player's words ("a link",
// "a named pipe", "a folder", "a device", "a socket").
std::string OddFileKind(const std::filesystem::path& file);

// Why SQLite would drop frames of this WAL that were committed ("its header is damaged", "a frame
// is damaged before a later commit"), or "" when it replays every commit (or there is no WAL).
// A torn last transaction (a kill before its commit) is not damage: nothing in it was committed.
// Reads at most kMaxWalBytes; a longer WAL is not checked.
std::string WalDamage(const std::filesystem::path& wal);
inline constexpr std::uintmax_t kMaxWalBytes = 64 * 1024 * 1024;
