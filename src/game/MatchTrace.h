#pragma once
// The match trace: one JSON object per line for every game event worth replaying or checking
// (spawns, picks, deliveries, catches, AI state changes, the result). Each line carries the game
// time "t" (seconds), the frame "frame" and the event name "ev", then the event's own fields.
// The events and their fields are listed in the README.
// Nothing is written until a sink is attached (a file for --trace, a list in tests), so emitting
// costs one check when tracing is off. Lines come out in the order the events happen.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

class GameObject;

class MatchTrace {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string, Vector3>;
  using Field = std::pair<std::string_view, Value>;
  using Sink = std::function<void(const std::string& line)>;

  // The current engine's trace.
  static MatchTrace& Get();
  // Writes one event when a sink is attached.
  static void Emit(std::string_view ev, std::initializer_list<Field> fields = {});
  // A character's name in the trace ("player", "runner0", ...): the name of its root object,
  // which the match gives each character at spawn. Parts of a character report as the character.
  static std::string WhoOf(const GameObject& part);

  bool enabled() const { return !sinks_.empty(); }
  // Every attached sink receives every line.
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  // Appends to a file (truncated first); false when it cannot be opened (errno says why).
  bool OpenFile(const std::filesystem::path& path);
  // Flushes the file and says why it could not be written in full ("No space left on device"),
  // or "" when every line reached it (or no file is open).
  std::string FinishFile();
  // Keeps every line in memory (for tests); returns the list that fills.
  const std::vector<std::string>& CaptureLines();

 private:
  void Write(std::string_view ev, std::initializer_list<Field> fields);
  void NoteFileProblem();
  std::vector<Sink> sinks_;
  std::ofstream file_;
  std::string fileProblem_;  // the first failed write's cause
  std::vector<std::string> captured_;
};
