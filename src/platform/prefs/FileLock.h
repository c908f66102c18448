#pragma once
// An advisory lock (flock) on a file, held for the life of the object: processes that take the
// same lock file run their sections one at a time. The lock file is created when missing and left
// in place afterwards (removing it would let two processes lock two different files). Where it
// cannot be opened at all (a read-only folder without one), the lock is not held and held() says
// so; nobody can change that folder then anyway. A lock file that is a link or not a regular file
// is neither followed nor waited on: the lock is not held then either.
#include <filesystem>

class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& lockFile);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
