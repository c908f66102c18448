/*
 * Turns game events into JSON text lines and hands them to the attached sinks. Emit is the way in:
 * it stops early when there is no engine or no sink, otherwise Write builds one line and passes it
 * to the sinks in turn. OpenFile and CaptureLines only add sinks, so a file and a memory list can
 * fill side by side.
 */
#include "game/MatchTrace.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// A vector becomes a three-number array, so (1, 2, 3) is written as [1.0,2.0,3.0]; the other types
// convert directly.
nlohmann::json ToJson(const MatchTrace::Value& v) {
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Vector3>)
          return nlohmann::json::array({x.x, x.y, x.z});
        else
          return x;
      },
      v);
}
}  // namespace

MatchTrace& MatchTrace::Get() { return Engine::Current().Service<MatchTrace>(); }

void MatchTrace::Emit(std::string_view ev, std::initializer_list<Field> fields) {
  if (!Engine::HasCurrent()) return;
  MatchTrace& trace = Get();
  if (trace.enabled()) trace.Write(ev, fields);
}

std::string MatchTrace::WhoOf(const GameObject& part) {
  const Transform* t = &part.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject().name;
}

void MatchTrace::Write(std::string_view ev, std::initializer_list<Field> fields) {
  // The ordered type keeps insertion order, so t, frame and ev lead the line. A field reusing one
  // of those keys would overwrite it.
  nlohmann::ordered_json line;
  // Rounded so that traces compare equal across runs without float noise in the text.
  line["t"] = std::round(Time::timeAsDouble() * 1000.0) / 1000.0;
  line["frame"] = Time::frameCount();
  line["ev"] = ev;
  for (const auto& [key, value] : fields) line[std::string(key)] = ToJson(value);
  const std::string text = line.dump();
  for (auto& sink : sinks_) sink(text);
}

bool MatchTrace::OpenFile(const std::filesystem::path& path) {
  errno = 0;
  file_.open(path, std::ios::out | std::ios::trunc);
  if (!file_) return false;
  AddSink([this](const std::string& line) {
    if (!fileProblem_.empty()) return;
    // Cleared so that NoteFileProblem cannot report an error left by an earlier call.
    errno = 0;
    file_ << line << '\n';
    NoteFileProblem();
  });
  return true;
}

void MatchTrace::NoteFileProblem() {
  if (file_ || !fileProblem_.empty()) return;
  fileProblem_ = errno != 0 ? std::strerror(errno) : "a write failed";
}

std::string MatchTrace::FinishFile() {
  if (!file_.is_open()) return fileProblem_;
  errno = 0;
  // Buffered lines may fail only here.
  file_.flush();
  NoteFileProblem();
  return fileProblem_;
}

const std::vector<std::string>& MatchTrace::CaptureLines() {
  captured_.clear();
  AddSink([this](const std::string& line) { captured_.push_back(line); });
  return captured_;
}
