/*
 * Every line goes through Write, which checks the switch and calls the sink under one mutex, so
 * lines from different threads never interleave. The mutex is not recursive, so a sink must not
 * log or change the sink or switch itself. LogCapture borrows both settings and puts them back
 * when destroyed.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace {
// Log calls may come from worker threads (web requests), so the sink and the switch are guarded.
std::mutex gMutex;
bool gEnabled = true;
Debug::Sink gSink;

void DefaultSink(LogType type, std::string_view message) {
  const char* prefix = type == LogType::Error ? "error: " : type == LogType::Warning ? "warning: " : "";
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::Report(std::string_view message, LogType type) { Write(type, message, /*always=*/true); }

bool Debug::logEnabled() {
  std::lock_guard lock(gMutex);
  return gEnabled;
}

void Debug::SetLogEnabled(bool on) {
  std::lock_guard lock(gMutex);
  gEnabled = on;
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(gMutex);
  Sink old = std::move(gSink);
  gSink = std::move(sink);
  return old;
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void Debug::Write(LogType type, std::string_view message, bool always) {
  std::lock_guard lock(gMutex);
  if (!gEnabled && !always) return;
  if (gSink)
    gSink(type, message);
  else
    DefaultSink(type, message);
}

// The switch is read before it is forced on, so the destructor can restore it. The sink holds
// `this`; nested captures must end in reverse order, or an older sink is put back too early.
LogCapture::LogCapture() : wasEnabled_(Debug::logEnabled()) {
  previous_ = Debug::SetSink([this](LogType t, std::string_view m) { lines_.push_back({t, std::string(m)}); });
  Debug::SetLogEnabled(true);
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous_));
  Debug::SetLogEnabled(wasEnabled_);
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

// The cast keeps bytes from 0x80 up, such as UTF-8 text, from comparing as negative and so
// counting as controls.
bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string PrintableText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!IsControlCharacter(c)) {
      out += c;
      continue;
    }
    // Room for the backslash, the x, two hex digits and the null: a newline becomes \x0a.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    out += escaped;
  }
  return out;
}
