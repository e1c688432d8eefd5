/*
 * Puts up one random panel and starts a timed routine that ends in the virtual CurtainEnded, where
 * a derived screen can decide what follows.
 */
#include "game/career/loading_curtain.h"

namespace game {

void LoadingCurtain::ShowRandomLoadingPanel() {
  // Clears the panel of an earlier show, so two are not up together.
  HideAllLoadingPanels();
  int pick = random().range(0, Loadings.count());
  Loadings[pick]->set_shown(true);
}

void LoadingCurtain::HideAllLoadingPanels() {
  for (auto& panel : Loadings) panel->set_shown(false);
}

void LoadingCurtain::StartLoadingProcess() {
  ShowRandomLoadingPanel();
  start_routine(LoadingProcess());
}

engine::Routine LoadingCurtain::LoadingProcess() {
  co_await engine::wait(1.5);
  co_await engine::wait(1.5);
  CurtainEnded();
}

}  // namespace game
