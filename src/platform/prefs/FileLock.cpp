#include "platform/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileLock::FileLock(const std::filesystem::path& lockFile) {
  // Never through a link, never blocking on a named pipe, and only a regular file is locked.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (fd_ < 0) fd_ = ::open(lockFile.c_str(), O_RDONLY | kFlags);  // flock needs no write access
  if (fd_ < 0) return;
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  int rc;
  while ((rc = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}
