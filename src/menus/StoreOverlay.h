#pragma once
// The store overlay of "Remove Ads" and "Restore". This build has no store to reach, so after a
// moment of "Connecting to the store..." the overlay says so instead of waiting forever; its
// Close button (scene content) hides it. Real time, so it answers at any time scale.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Text;

class StoreOverlay : public Behaviour {
 public:
  static constexpr std::string_view kConnecting = "Connecting to the store...";
  static constexpr std::string_view kUnavailable = "The store is not available in this version.";
  static constexpr float kAnswerSeconds = 1.5f;

  Ref<Text> message;

 protected:
  void OnEnable() override;

 private:
  Routine Answer();
};
