#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace game {

// Jumps a scroll view so an item comes into view.
class ScrollToCenter : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Rect> targetItem;

  void ScrollToSelectedItem();
  // The item's scroll position, 0 ... 1. Content no larger than its viewport
  // has nowhere to scroll: that reads 0, the start of the list, where it shows whole.
  float CalculateNormalizedPosition();
};

}  // namespace game
