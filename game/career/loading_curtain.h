#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// The full-screen loading curtain shared by the screen scripts (Splash,
// MainMenu, GameManager): one of the Loadings panels is shown at random for
// three seconds. What happens when the three seconds are up is the screen's
// own business (CurtainEnded); by default the curtain just lifts.
class LoadingCurtain : public engine::Behaviour {
 public:
  // At least one panel; an empty list ends the caller at the first show.
  engine::List<engine::Ref<engine::Entity>> Loadings;

  // Hides every panel, then shows one, each equally likely.
  void ShowRandomLoadingPanel();
  void HideAllLoadingPanels();
  // Shows the curtain and starts LoadingProcess.
  virtual void StartLoadingProcess();

 protected:
  // Waits 1.5 s twice, then CurtainEnded.
  engine::Routine LoadingProcess();
  virtual void CurtainEnded() { HideAllLoadingPanels(); }
};

}  // namespace game
