#pragma once
// Screenshots of the built game under Xvfb and Mesa's software renderer: running it, and reading
// the PNG back to count pixels.
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace screenshot {
namespace fs = std::filesystem;

inline fs::path GameBinary() {
  return fs::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "quillfen";
}

inline std::optional<fs::path> XvfbRun() {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (fs::exists(fs::path(dir) / "xvfb-run")) return fs::path(dir) / "xvfb-run";
  return std::nullopt;
}

inline int Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // A variable given in extraEnv replaces the inherited one of the same name.
  auto overridden = [&](std::string_view entry) {
    for (const auto& e : extraEnv)
      if (entry.substr(0, entry.find('=') + 1) == std::string_view(e).substr(0, e.find('=') + 1)) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) envp.push_back(*e);
  for (const auto& e : extraEnv) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
  }
  // Pixels in the box (fractions of the image, y from the top) that pass `test`.
  template <class Test>
  int Count(float x0, float y0, float x1, float y1, Test test) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(h)); y < static_cast<int>(y1 * static_cast<float>(h)); ++y)
      for (int x = static_cast<int>(x0 * static_cast<float>(w)); x < static_cast<int>(x1 * static_cast<float>(w)); ++x)
        if (test(At(x, y))) ++n;
    return n;
  }
};

// The game under `xvfb-run` on a 1280 x 720 screen, software GL and no sound; its exit code.
inline int RunGame(const fs::path& xvfb, const std::vector<std::string>& gameArgs) {
  std::vector<std::string> args{xvfb.string(), "-a", "-s", "-screen 0 1280x720x24", GameBinary().string()};
  args.insert(args.end(), gameArgs.begin(), gameArgs.end());
  // The session bus and the software GL driver keep a few allocations to the end; in a sanitizer
  // build the leak check would fail the game on their account.
  return Spawn(args,
               {"LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
}

// The PNG's pixels as RGB; an empty image when it cannot be read.
inline Image ReadPng(const fs::path& png) {
  Image image;
  int channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &image.w, &image.h, &channels, 3);
  if (!pixels) return {};
  image.rgb.assign(pixels, pixels + static_cast<size_t>(image.w) * static_cast<size_t>(image.h) * 3);
  stbi_image_free(pixels);
  return image;
}
}  // namespace screenshot
