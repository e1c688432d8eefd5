#include "game/ui/panel_opacity_controller.h"

#include "engine/ui/group.h"
#include "game/shared/smoothing.h"

namespace game {

void PanelOpacityController::on_start() {
  engine::Group* g = entity().get<engine::Group>();
  canvasGroup = g ? g : &entity().add<engine::Group>();
}

void PanelOpacityController::OnDrag() { canvasGroup->set_opacity(dragOpacity); }

void PanelOpacityController::SetOpacity(float opacity) { canvasGroup->set_opacity(opacity); }

void PanelOpacityController::OnRelease() { start_routine(LerpOpacity(originalOpacity)); }

engine::Routine PanelOpacityController::LerpOpacity(float targetOpacity) {
  float c = canvasGroup->opacity();
  while (c != targetOpacity) {
    float next = approach(c, targetOpacity, clamp01(opacityChangeSpeed));
    // Once the share of the gap rounds away to nothing the glide would never
    // arrive: land on the target instead.
    if (next == c) next = targetOpacity;
    c = next;
    canvasGroup->set_opacity(c);
    if (c == targetOpacity) break;
    co_await engine::next_frame();
  }
}

}  // namespace game
