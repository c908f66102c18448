#pragma once
// Small steps the menu screens share.
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// What every menu button that leaves its screen does: the full-screen loading cover goes on and
// the named scene loads asynchronously as the only scene (the cover goes with the old scene).
void ShowLoadingAndLoad(const Ref<GameObject>& loadingPanel, std::string_view sceneName);

// Switches the object on or off when it is live.
void SetShown(const Ref<GameObject>& obj, bool on);

// The entry at `id`, or nullptr when `id` lies outside the list (stored ids are trusted only
// this far).
template <class T>
const T* At(const std::vector<T>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<size_t>(id)] : nullptr;
}

// Switches the object at `id` on or off; ids outside the list change nothing.
inline void ShowAt(const std::vector<Ref<GameObject>>& objects, int id, bool on) {
  if (const Ref<GameObject>* obj = At(objects, id)) SetShown(*obj, on);
}
