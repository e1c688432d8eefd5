#pragma once
#include <string>

#include "game/career/loading_curtain.h"

namespace game {

// The start-up screen of the semi-truck career. The first run shows the
// welcome panel until the player confirms it; every run after that goes
// straight behind the curtain and on to "MainMenu".
class Splash : public LoadingCurtain {
 public:
  engine::Ref<engine::Entity> WelcomePanel;
  // The privacy-policy page this screen opens (a setting of the scene).
  std::string PrivacyLink;

  void on_start() override;

  // Buttons.
  void Welcome();
  void Privacy();
  void exit();

 protected:
  void CurtainEnded() override;

 private:
  engine::Routine welcome();
};

}  // namespace game
