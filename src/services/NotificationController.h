#pragma once
// Starts the reminders on its first frame: makes its set-up object (NotificationsPrefab, which
// carries the focus handler) as a child, and withdraws every reminder still pending, those left
// by an earlier run included.
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

class NotificationController : public Behaviour {
 public:
  Prefab NotificationsPrefab;

 protected:
  void Start() override;
};
