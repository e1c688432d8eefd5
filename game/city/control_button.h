#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/core/hand_over.h"

namespace engine {
class Body;
class Label;
class Slider;
class SoundSource;
class Vehicle;
}  // namespace engine

namespace game {

// The city mission's driving HUD: engine, mirrors, music, pause, map, drag,
// button opacity and input mode; the toll and fuel panels; the mission's
// outcome and its reward.
class ControlButton : public engine::Behaviour, public MissionExit {
 public:
  static ControlButton* Instance;  // the HUD of the running mission
  static bool enginestart;         // the truck's engine runs
  static bool fuelfull;            // a refill is under way
  static bool rewardedvideoGame;   // a free refill is pending
  static bool rewardedvideotool;   // a free toll opening is pending
  // The reward of the running mission has been paid (the scene has two HUDs,
  // and a finish may be entered twice).
  static bool levelpaid;

  // HUD.
  engine::Ref<engine::Entity> EngnBtn;
  engine::Ref<engine::Entity> mapbtn;
  engine::Ref<engine::Entity> rightmirror;
  engine::Ref<engine::Entity> leftmirror;
  engine::Ref<engine::Entity> rightmirrorFrame;
  engine::Ref<engine::Entity> leftmirrorFrame;
  engine::Ref<engine::Entity> musicpanel;
  engine::Ref<engine::Entity> musicstopbtn;
  engine::Ref<engine::Entity> musicplaybtn;
  engine::Ref<engine::Entity> pausepnl;
  engine::Ref<engine::Entity> kmh;
  engine::Ref<engine::Entity> kph;
  engine::Ref<engine::Entity> minimap;
  engine::Ref<engine::Entity> drvcanvas;
  int mirror = 0;
  int musicL = 0;
  int a = 0;
  engine::List<std::string> audios;  // the music tracks, by name in the clip library
  engine::Ref<engine::SoundSource> musicplay;
  engine::Ref<engine::SoundSource> EngnSound;
  float alpha = 1.0f;
  engine::Ref<engine::Slider> volume;
  engine::List<engine::Ref<engine::Entity>> Truck;  // by store::carNumber - 1
  engine::List<engine::Ref<engine::Entity>> buttons;
  engine::List<engine::Ref<engine::Entity>> traffic;
  int clickCounter = 0;

  // Outcome.
  engine::Ref<engine::Entity> failpnl;
  engine::Ref<engine::Entity> completepanel;
  engine::Ref<engine::Entity> Loadingpanel;
  engine::Ref<engine::Label> lvlcoins;
  engine::Ref<engine::Label> TotalCoins;

  // Fuel and toll panels.
  engine::Ref<engine::Entity> fuelpnl;
  engine::Ref<engine::Label> fuelpnlcoins;
  engine::Ref<engine::Entity> coinpnl;
  engine::Ref<engine::Label> Coinspnltxt;
  // Why a purchase was refused (coins short, how many needed); empty otherwise.
  engine::Ref<engine::Label> fuelpnlmsg;
  engine::Ref<engine::Label> coinpnlmsg;
  // Why the mission failed, on the failure panel.
  engine::Ref<engine::Label> failreason;

  void on_created() override;
  void on_start() override;
  void on_update() override;

  // HUD buttons.
  void ButtonFunction(const std::string& button);
  void Pause();
  void resume();
  void ButtonClick();
  void map();
  void dragup();
  void dragdown();
  void coin();
  void changealpha();
  void Open_URL(const std::string& link);
  void carad(const std::string& link);
  void BusAd(const std::string& link);
  void watchvedio() {}
  void watchvedioTool() {}

  // Fuel panel.
  void fuel();
  void fuelclose();
  void fuelpnlbtn();
  void fuelpnlbtn1();
  void cancel();

  // Toll panel.
  void coinpnlbtn();
  void coinpnlbtn1();

  // Outcome.
  void complete();
  void fail();
  // The failure panel with the reason the player reads on it.
  void fail(const std::string& why);
  void restart();
  void next();
  void Home();

  // The reward a mission pays, 0 for a number outside the missions.
  static int reward_of(int level);

 private:
  engine::Routine EngnCal();
  engine::Routine enginestop();
  engine::Routine soundcall();
  engine::Routine nextcall();

  engine::Entity& truck() const;  // Truck[carNumber - 1]
  engine::Body& truck_body() const;
  engine::Vehicle& truck_vehicle() const;
  void set_drag(float drag) const;
  void show_coins(engine::Ref<engine::Label>& label) const;

  bool map_moved_ = false;    // the map button's state: false until its first tap
  float idle_volume_ = 0.0f;  // the truck's idle hum as the scene made it, for a restart
};

}  // namespace game
