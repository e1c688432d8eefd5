#pragma once
#include <string>

#include "engine/kit/camera_view.h"
#include "engine/kit/indicator.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/career/loading_curtain.h"

namespace engine {
class Image;
class Label;
class Minimap;
class SoundSource;
class VehicleCamera;
}  // namespace engine

namespace game {

class LevelsData;

// The level manager of "GamePlay", which holds all ten semi-truck levels.
// It places the truck and trailer for the chosen level and follows the hitch:
// approach phase (the minimap points at the trailer) until the trailer is
// hitched, then the delivery phase (the minimap points at the parking point,
// the camera stands further back). It owns pause, restart, home, next level
// and the control-mode button.
class GameManager : public LoadingCurtain {
 public:
  // The level manager of the open "GamePlay"; the hitching and finish scripts reach the level
  // through it.
  static engine::Ref<GameManager> Instance;

  // The showroom's trucks; the one chosen there is driven when owned, else the
  // first, and the others are put away.
  engine::List<engine::Ref<engine::Entity>> Trucks;
  engine::Ref<engine::Entity> SemiTruck;    // set at start
  engine::Ref<engine::Entity> SemiTrailer;  // its first child: the marker over it
  engine::List<engine::Ref<LevelsData>> Levels;
  engine::Ref<engine::Minimap> Minimaproutes;
  engine::Ref<engine::VehicleCamera> DrvCamera;
  engine::List<engine::Ref<engine::Entity>> HoodCamera;  // shown in the hood view only
  engine::Ref<engine::Label> LevelsNo;
  engine::Ref<engine::Label> LevelReward;
  engine::Ref<engine::Label> TotalReward;
  engine::Ref<engine::Entity> CompletePanel;
  engine::Ref<engine::Entity> Minimap;
  engine::Ref<engine::Entity> ControlBTns;
  engine::Ref<engine::Entity> PausePanel;
  engine::Ref<engine::Entity> DrvCanvas;
  engine::Ref<engine::Entity> NextBtnn;
  engine::Ref<engine::Image> LeftIndicatorImg;
  engine::Ref<engine::Image> RightIndicatorImg;
  int clickcounter = 0;
  engine::Ref<engine::SoundSource> audioSource;
  engine::List<std::string> soundClips;  // names in the clip library
  int i = 0;

  void on_created() override;
  void on_start() override;
  void on_update() override;

  // Buttons.
  void PauseBtn();
  void Continue();
  void restartBtn();
  void HomeBtn();
  void NextBtn();
  void changecontrol();

  // Resumes game time first, so restart and home work from the pause panel.
  void StartLoadingProcess() override;

  // The game's additions to the vehicle controller.
  void CameraViewChanged(engine::CameraView view);
  void IndicatorPressed(engine::IndicatorButton button, engine::Indicator before);

 private:
  engine::Routine LevelsStart();
  engine::Routine Restart();
  engine::Routine Home();
  void PlayRandomSound();
  void LevelNo();
  LevelsData& record();
};

}  // namespace game
