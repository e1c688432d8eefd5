#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Group;
}

namespace game {

// A panel that drops to a drag opacity while dragged and glides back after
// release, closing a share of the gap each frame. Dragging the panel and
// letting go of it call OnDrag and OnRelease.
class PanelOpacityController : public engine::Behaviour {
 public:
  float dragOpacity = 0.0f;
  float originalOpacity = 1.0f;
  float opacityChangeSpeed = 0.1f;  // share of the gap per frame
  engine::Ref<engine::Group> canvasGroup;

  void OnDrag();
  void SetOpacity(float opacity);
  void OnRelease();

  void on_start() override;
  void on_pointer_drag(const engine::PointerEvent&) override { OnDrag(); }
  void on_pointer_up(const engine::PointerEvent&) override { OnRelease(); }

 private:
  engine::Routine LerpOpacity(float targetOpacity);
};

}  // namespace game
