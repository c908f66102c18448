#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace {

const std::vector<QualityLevel>& Levels() {
  static const std::vector<QualityLevel> levels{
      // Low is for a renderer that draws on the CPU: its 3D image has a third of the pixels, the
      // arena leaves out its small props and its surfaces their fine detail, which cost such a
      // renderer more than they show.
      {"Low", false, 0, 0, 0.6f, false, false},
      {"Mid", true, 2, 2048, 1, true, true},
      {"High", true, 4, 4096, 1, true, true},
  };
  return levels;
}

struct QualityState {
  // The last entry of the table, here 3 - 1 = 2 (High). An empty table would make this -1.
  int level = static_cast<int>(Levels().size()) - 1;
};

QualityState& State() { return Engine::Current().Service<QualityState>(); }

}  // namespace

int QualitySettings::GetQualityLevel() { return State().level; }

// Every change is applied at once: the window reads the level each frame.
void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  State().level = std::clamp(index, 0, count() - 1);
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> n;
    for (const QualityLevel& l : Levels()) n.push_back(l.name);
    return n;
  }();
  return all;
}

int QualitySettings::count() { return static_cast<int>(Levels().size()); }

const QualityLevel& QualitySettings::current() { return Levels()[static_cast<size_t>(GetQualityLevel())]; }
