#pragma once
#include <string>

#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/career/loading_curtain.h"

namespace engine {
class Label;
}

namespace game {

// The semi-truck career's hub: main menu, mode selection, settings and the
// mode panels (the showroom sits on the first). Every move but the one into
// the settings goes behind the three-second curtain.
class MainMenu : public LoadingCurtain {
 public:
  // The mode last chosen on the mode selection; kept across reloads.
  static int ModeNo;

  engine::List<engine::Ref<engine::Label>> TotalCash;
  engine::Ref<engine::Entity> Mainmenu;
  engine::Ref<engine::Entity> ModeSelection;
  engine::Ref<engine::Entity> SettingPanel;
  engine::List<engine::Ref<engine::Entity>> ModeLevels;

  // Addresses the link buttons open (settings of the scene).
  std::string AdMainMenuLink;
  std::string AdModeSelectionLink;
  std::string MoreGamesLink;
  std::string PrivacyLink;

  void on_start() override;

  // Buttons.
  void PlayBtn();
  void Modeno(int n);
  void ModeSelectionBtn();
  void OpenworldLevel();
  void BackToModeSelection();
  void BackToMainMenu();
  void Exitmodeselection();
  void SettingBTn();
  void ADMainMenu();
  void AdModeSelectio();
  void MoreGames();
  void Privacy();
  void exit();

 private:
  engine::Routine Play();
  engine::Routine modeselectionbtn();
  engine::Routine openworldlevels();
  engine::Routine backtomodeselection();
  engine::Routine backtomainmenu();
  engine::Routine exitmodeselection();
  engine::Routine settingbTn();
};

}  // namespace game
