#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Button;
class Group;
}  // namespace engine

namespace game {

// Scales a panel's opacity and its buttons' opacities by a value 0 ... 1 (a
// slider), and puts back the opacities they had at start on release.
class OpacityControl1 : public engine::Behaviour {
 public:
  engine::Ref<engine::Group> panelCanvasGroup;
  engine::List<engine::Ref<engine::Button>> buttons;  // each carries its own group
  float originalPanelAlpha = 0.0f;
  engine::List<float> originalButtonAlphas;

  void OnDrag(float normalizedOpacity) { SetOpacity(normalizedOpacity); }
  void SetOpacity(float normalizedOpacity);
  void OnRelease() { SetOpacity(originalPanelAlpha, originalButtonAlphas); }
  void SetOpacity(float panelAlpha, const engine::List<float>& buttonAlphas);

  void on_start() override;

 private:
  engine::Group& group_of(int i);
};

}  // namespace game
