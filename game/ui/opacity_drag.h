#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// A panel that fades out while it is dragged (so the player sees what lies
// under it) and fades back at the same rate afterwards. Dragging the panel and
// letting go of it call OnDrag and OnRelease.
class OpacityDrag : public engine::Behaviour {
 public:
  float fadeSpeed = 0.5f;  // opacity per second
  float originalOpacity = 1.0f;
  bool isDragging = false;
  float currentOpacity = 0.0f;
  engine::Ref<engine::Image> panel;                   // its own image, taken at start
  engine::List<engine::Ref<engine::Button>> buttons;  // taken at start

  void OnDrag() { isDragging = true; }
  void OnRelease() { isDragging = false; }
  void SetOpacity(float opacity);

  void on_start() override;
  void on_update() override;
  void on_pointer_drag(const engine::PointerEvent&) override { OnDrag(); }
  void on_pointer_up(const engine::PointerEvent&) override { OnRelease(); }
};

}  // namespace game
