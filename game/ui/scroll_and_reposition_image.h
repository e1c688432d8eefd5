#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Rect;
}

namespace game {

// Glides an image to a point given as fractions of a panel's size (a
// selection frame moving to the chosen tile).
class ScrollAndRepositionImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Rect> panelRect;
  engine::Ref<engine::Rect> imageRect;
  glm::vec2 selectedCenterAnchor{0.0f};
  glm::vec2 targetPosition{0.0f};
  bool isScrolling = false;

  static constexpr float kRate = 5.0f;
  static constexpr float kCloseEnough = 0.01f;

  void ScrollToSelectedCenter();

  void on_start() override;
  void on_update() override;

 private:
  glm::vec2 target() const;
};

}  // namespace game
