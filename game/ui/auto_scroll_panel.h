#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class ScrollView;
}

namespace game {

// Glides a scroll view's horizontal bar to a value at a capped speed.
class AutoScrollPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  float scrollSpeed = 100.0f;  // most the bar moves per second
  bool isScrolling = false;
  float targetScrollValue = 1.0f;

  void StartAutoScroll() { isScrolling = true; }

  void on_update() override;
};

}  // namespace game
