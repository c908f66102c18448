#pragma once
// The analytics logger: screens and events the game reports are written to the debug log under
// a safe name (Filter). No analytics service stands behind it; listeners (the trace of a
// headless run) hear each name as logged. The first live logger is `Instance()`; a later copy
// does not replace it. Callers test Instance() before calling.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class KelmorAnalytics : public Behaviour {
 public:
  static Ref<KelmorAnalytics> _Instance;
  static KelmorAnalytics* Instance() { return _Instance.get(); }

  void LogScreen(std::string_view str);

  // Drops the leading run of periods, digits and spaces, turns each space into "_", and each
  // run of characters other than ASCII letters, digits and "_" into one "_":
  // "3 Big Hat!" -> "Big_Hat_".
  static std::string Filter(std::string_view str);

  // Every name LogScreen writes, on the current engine, after it is written.
  using ScreenListener = std::function<void(const std::string& name)>;
  static void AddScreenListener(ScreenListener listener);

  // Logs `name` when there is a logger (what every caller outside the services does).
  static void Log(std::string_view name);

 protected:
  void Awake() override;
};
