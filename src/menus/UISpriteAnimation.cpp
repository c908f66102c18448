/*
 * Steps through sprites with a coroutine that waits, shows one frame and starts its own successor
 * until disabling sets IsDone.
 */
#include "menus/UISpriteAnimation.h"

#include "platform/ui/Image.h"

void UISpriteAnimation::OnEnable() {
  IsDone = false;
  m_CorotineAnim = StartCoroutine(Func_PlayAnimUI());
}

void UISpriteAnimation::OnDisable() { IsDone = true; }

Routine UISpriteAnimation::Func_PlayAnimUI() {
  co_await WaitForSeconds(m_Speed);
  // With three sprites, index 3 wraps to 0 here.
  if (m_IndexSprite >= static_cast<int>(m_SpriteArray.size())) m_IndexSprite = 0;
  if (m_IndexSprite < static_cast<int>(m_SpriteArray.size()) && m_Image)
    m_Image->sprite = m_SpriteArray[static_cast<size_t>(m_IndexSprite)];
  ++m_IndexSprite;
  if (!IsDone) m_CorotineAnim = StartCoroutine(Func_PlayAnimUI());
}
