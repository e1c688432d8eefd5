#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/core/hand_over.h"

namespace engine {
class Label;
class Light;
class SoundSource;
}  // namespace engine

namespace game {

// The city career's garage menu. Its class-wide values carry the player's
// choices into the driving scenes. It switches the menu's panels, plays the
// camera intro once the privacy notice is accepted, marks the open levels and
// carries the settings rows and the music player (menu_scene_settings.cpp).
class MenuScene : public engine::Behaviour, public MenuChoices {
 public:
  using Objects = engine::List<engine::Ref<engine::Entity>>;

  // The menu.
  Objects cams;        // the two intro cameras
  Objects Panels;      // the thirteen panels, by fixed index
  Objects levellock;   // lock marks: 0-29 career levels, 30-39 traffic-mode levels
  Objects selectimg;   // second mark of each level, same indexing
  Objects closedmark;  // each level's lock while it is not open yet, same indexing
  engine::Ref<engine::Entity> lockedMsg;  // says which level to finish first
  engine::Ref<engine::Label> lockedText;
  engine::Ref<engine::Entity> Startscene;
  engine::Ref<engine::Entity> MainCam;
  engine::Ref<engine::Entity> SkipBtn;
  engine::Ref<engine::Entity> storescene;
  engine::Ref<engine::Entity> Menuscene;
  engine::Ref<engine::Entity> coinbar;
  engine::Ref<engine::Label> TotalCoins;

  // Addresses of the link buttons (settings of the scene).
  std::string RateLink;
  std::string PrivacyLink;
  std::string AdLink;
  std::string MoreLink;

  // The settings: quality, shadow and far-distance rows, music player.
  int carNumber = 0;  // quality row entry, 0 ... 3
  Objects bg;
  Objects qualitytext;
  Objects Qlines;
  int shadowNumber = 0;  // 0 soft, 1 hard, 2 none
  Objects shadowtext;
  Objects Shlines;
  Objects cameratxt;
  Objects cameralines;
  engine::Ref<engine::Light> light;
  engine::Ref<engine::SoundSource> musicplay;
  engine::List<std::string> audios;  // the tracks, by clip name, in playing order
  int musicL = 0;
  engine::Ref<engine::Entity> musicstopbtn;
  engine::Ref<engine::Entity> musicplaybtn;

  void on_start() override;
  void on_update() override;

  // Buttons.
  void ButtonFunction(const std::string& ButtonName);
  void privacy();
  void LevelFunction(int LevelName);
  void Levelselection(int Lvl);
  // A level tile tapped: an open level is chosen and its panels go on; a
  // locked one says which level to finish first. True when it was open.
  bool MissionTile(int LevelName);
  bool TrafficTile(int Lvl);
  void lockedok();
  void Traffic();
  void Trafficback();
  void reset();
  void selectlvl();
  void selectjob();
  void selectstore();
  void Exit();
  void yes();
  void no();
  void Open_URL(const std::string& link);
  void Adds(const std::string& url);

  // Settings buttons.
  void CarNumberIncrease();
  void CarNumberDecrease();
  void shadowIncrease();
  void shadowDecrease();
  void camerafarIncrease();
  void camerafarDecrease();
  void controlIncrease();
  void controlDecrease();
  void BtnControl();
  void steeringControl();
  void gyroControl();

 private:
  engine::Routine camcall();
  engine::Routine Delay();
  engine::Routine Wait();
  void ShowCoins();
  void LevelMarks();
  void GraphicsDefaults();
  void ApplyShadow();
  // Music player names of ButtonFunction; false for any other name.
  bool MusicButton(const std::string& name);

  engine::RoutineHandle intro_{};
};

}  // namespace game
