#pragma once
// The debug log: info, warning and error lines. One switch turns all output off for the whole
// app (the start-up sequence does this); while off, nothing reaches any sink. A sink receives
// every line that passes the switch; tests install a capturing sink and read it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // A problem that changes what the player gets (a refused file, a fallback taken, a value not
  // saved): written whatever the switch says, so it is never silent.
  static void Report(std::string_view message, LogType type = LogType::Error);

  static bool logEnabled();
  static void SetLogEnabled(bool on);
  // Replaces where lines go; an empty sink restores the default (stderr). Returns the old one.
  static Sink SetSink(Sink sink);
  // True in a development build (no NDEBUG).
  static bool isDebugBuild();

 private:
  static void Write(LogType type, std::string_view message, bool always = false);
};

// True for the characters a terminal acts on rather than shows (C0 controls and DEL).
bool IsControlCharacter(char c);
// Text from outside (a stored key) as a terminal may show it: control characters as \xNN.
std::string PrintableText(std::string_view text);

// Captures log lines for the life of the object and restores the previous sink after; also
// forces logging on while alive so a test sees what it provokes.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogType type;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  std::vector<Line> lines_;
  Debug::Sink previous_;
  bool wasEnabled_;
};
