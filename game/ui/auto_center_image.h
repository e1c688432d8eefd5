#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// Places an element at the point the main camera sees at the screen centre,
// 10 units out, and glides it back there when asked.
class AutoCenterImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> imageToCenter;
  float scrollSpeed = 5.0f;
  glm::vec3 targetPosition{0.0f};
  bool isScrolling = false;

  static constexpr float kDepth = 10.0f;
  static constexpr float kCloseEnough = 0.01f;

  void ScrollToCenter() { isScrolling = true; }

  void on_start() override;
  void on_update() override;
};

}  // namespace game
