/*
 * Records the opacities found at start and scales those, not the current ones, so repeated drags
 * do not compound. Release writes the recorded values back unscaled.
 */
#include "game/ui/opacity_control1.h"

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "game/core/required.h"
#include "game/shared/smoothing.h"

namespace game {

engine::Group& OpacityControl1::group_of(int i) {
  return required<engine::Group>(buttons[i]->entity());
}

void OpacityControl1::on_start() {
  originalPanelAlpha = panelCanvasGroup->opacity();
  // Sized before the loop, which assigns by index.
  originalButtonAlphas = engine::List<float>(std::vector<float>(buttons.size(), 0.0f));
  for (int i = 0; i < buttons.count(); ++i) originalButtonAlphas[i] = group_of(i).opacity();
}

void OpacityControl1::SetOpacity(float normalizedOpacity) {
  // Kept in 0 ... 1, so a drag never exceeds the starting opacity: 0.5 on a starting 0.8 gives
  // 0.4.
  float n = clamp01(normalizedOpacity);
  panelCanvasGroup->set_opacity(n * originalPanelAlpha);
  for (int i = 0; i < buttons.count(); ++i) group_of(i).set_opacity(n * originalButtonAlphas[i]);
}

void OpacityControl1::SetOpacity(float panelAlpha, const engine::List<float>& buttonAlphas) {
  panelCanvasGroup->set_opacity(panelAlpha);
  // buttonAlphas needs an entry for each button, in the same order.
  for (int i = 0; i < buttons.count(); ++i) group_of(i).set_opacity(buttonAlphas[i]);
}

}  // namespace game
