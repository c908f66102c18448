#pragma once
// A looping flip-book on a UI image: every m_Speed seconds of game time the next sprite of
// m_SpriteArray is shown. The frame index survives disabling, so the animation resumes where it
// stopped. An empty list shows nothing but keeps stepping.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

class Image;

class UISpriteAnimation : public Behaviour {
 public:
  Ref<Image> m_Image;
  std::vector<SpritePtr> m_SpriteArray;
  float m_Speed = 0.02f;  // seconds per frame
  int m_IndexSprite = 0;  // the next frame
  Coroutine m_CorotineAnim;
  bool IsDone = false;

  Routine Func_PlayAnimUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
