/*
 * Keeps toggles and their group consistent. State changes go through Toggle::Set, which stores the
 * new state before consulting the group; switching on makes the group switch the other members off
 * through the same Set, and only then do the toggle's own listeners run. The group lists its
 * members by raw pointer, added and erased as toggles are enabled, disabled or regrouped.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/ToggleGroup.h"

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group;
  if (!group || !isActiveAndEnabled()) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->Register(*this);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled() && !g->switchingOff_) {
    // isOn_ is already false when switching off, so AnyTogglesOn looks at the other members; if
    // none is on, this toggle goes back on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  if (notify) onValueChanged.Invoke(isOn_);
}

// ---------------------------------------------------------------- ToggleGroup

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](Toggle* t) { return t->isOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool was = switchingOff_;
  // While this is set, Set skips the group rule that would turn the last member back on.
  switchingOff_ = true;
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, sendCallback);
  switchingOff_ = was;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  std::vector<Toggle*> on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  // `on` already counts as on, so a member's Set lets it go off. The copy keeps the loop valid if
  // a listener changes toggles_.
  for (Toggle* t : std::vector<Toggle*>(toggles_))
    if (t != &on) t->Set(false, sendCallback);
}
