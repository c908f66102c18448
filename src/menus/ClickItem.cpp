/*
 * Hides a tapped item, plays an effect and a sound, then leaves the item and the effect to a
 * coroutine that undoes the change. The coroutine is started on this object, since the item itself
 * is inactive during the wait.
 */
#include "menus/ClickItem.h"

#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

void ClickItem::Update() {
  if (!Input::GetMouseButtonDown(0) || !camera) return;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit)) return;
  Transform* hitTransform = hit.transform();
  if (!hitTransform) return;
  GameObject& item = hitTransform->gameObject();
  if (!item.CompareTag("Item")) return;
  Debug::Log(item.tag);
  item.SetActive(false);
  GameObject* effect = nullptr;
  if (!CollectedEffect.empty()) {
    const auto* sphere = item.GetComponent<SphereCollider>();
    // The collider's centre is added as a plain offset, without the item's rotation or scale:
    // centre (0, 1, 0) on an item at (5, 0, 2) gives (5, 1, 2).
    const Vector3 at = (sphere ? sphere->center() : Vec3::zero) + item.transform().position();
    effect = Instantiate(CollectedEffect[static_cast<size_t>(EffectCount)], at, Quat::identity);
    // Wrapping here keeps EffectCount a valid index for the next tap: three effects run 0, 1, 2,
    // 0.
    if (++EffectCount >= static_cast<int>(CollectedEffect.size())) EffectCount = 0;
  }
  auto* source = GetComponent<AudioSource>();
  if (source && !ItemSounds.empty()) {
    source->clip = ItemSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(ItemSounds.size())))];
    source->Play();
  }
  StartCoroutine(Countdown(&item, effect));
}

Routine ClickItem::Countdown(Ref<GameObject> items, Ref<GameObject> destroyedEffect) {
  co_await WaitForSeconds(kRestoreDelay);
  // Either object may be gone after the wait, so both references are tested.
  if (destroyedEffect) Object::Destroy(*destroyedEffect);
  if (items) items->SetActive(true);
}
