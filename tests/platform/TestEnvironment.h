#pragma once
// Scratch space for tests: a fresh folder under the system's temp folder, removed afterwards,
// an environment variable set (or unset) for one test and restored after, and a copy of an
// assets folder to change.
#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillfen-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Copies the folder `from` into `to`, all but its sub-folder `except` (which is left empty).
inline void CopyFolderWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string_view except) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(from))
    if (e.path().filename() != except) fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
  fs::create_directories(to / except);
}
