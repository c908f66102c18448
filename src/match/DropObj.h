#pragma once
// A banana's drop zone (a trigger): passes the one delivery of its own banana by its carrier on to
// MatchRules::Deliver and switches itself off. Every other collider is ignored.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PickObj;

class DropObj : public Behaviour {
 public:
  Ref<PickObj> relatedObj;

 protected:
  void OnTriggerEnter(Collider& other) override;
};
