#pragma once
// A SQLite VFS over the system's that behaves like a read-only folder on read-only media, for
// root too (who can write a chmod'ed folder): files open for reading only, nothing new can be
// made or deleted, and the error is EROFS. Registered (not as the default) on first use.
#include <sqlite3.h>

#include <cerrno>

namespace ReadOnlyVfs {

inline constexpr const char* kName = "quillfen-read-only";

inline sqlite3_vfs* Base() { return sqlite3_vfs_find(nullptr); }

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  int exists = 0;
  if (name) Base()->xAccess(Base(), name, SQLITE_ACCESS_EXISTS, &exists);
  if (!exists || !name) return SQLITE_CANTOPEN;
  flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  return Base()->xOpen(Base(), name, file, flags, outFlags);
}
inline int Delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
inline int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  if (flags == SQLITE_ACCESS_READWRITE) {
    *result = 0;
    return SQLITE_OK;
  }
  return Base()->xAccess(Base(), name, flags, result);
}
inline int LastError(sqlite3_vfs*, int, char*) { return EROFS; }

// The VFS's name for sqlite3_open_v2 (and SqlitePrefStore::Open).
inline const char* Name() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v = *Base();
    v.zName = kName;
    v.pNext = nullptr;
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xGetLastError = LastError;
    return v;
  }();
  static const bool registered = sqlite3_vfs_register(&vfs, /*makeDflt=*/0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

}  // namespace ReadOnlyVfs
