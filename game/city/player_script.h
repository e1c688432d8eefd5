#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class AnimController;
class Body;
class Camera;
class Label;
class SoundSource;
}  // namespace engine

namespace game {

class ControlButton;

// The script on the city mission's player truck: lays out the mission and
// answers its trigger volumes.
class PlayerScript : public engine::Behaviour {
 public:
  static PlayerScript* Instance;  // the player truck of the running mission
  static bool Move;               // the mission's gate has opened
  static bool policemove;         // police stop, phase 1: the officer walks up
  static bool policeTalk;         // phase 2: the officer talks
  static bool policemove1;        // phase 3: the officer turns away

  engine::Ref<engine::Entity> policecam;  // the camera of a police stop
  engine::Ref<engine::Entity> policeman;  // hidden 20 s after a stop ends
  engine::Ref<engine::Entity> drvcam;     // the driving camera, hidden during a stop
  engine::Ref<engine::Entity> turnleft;
  engine::Ref<engine::Entity> turnright;
  engine::Ref<engine::Entity> gostraight;
  engine::Ref<engine::Entity> boundry;  // mission 8 takes it away
  engine::Ref<engine::Entity> victorypnl;
  engine::Ref<engine::Entity> controlbtns;
  engine::Ref<engine::Entity> mapnl;
  engine::Ref<ControlButton> CB;
  engine::Ref<ControlButton> CB2;
  engine::List<engine::Ref<engine::Entity>> endpoint;  // one per mission
  engine::List<engine::Ref<engine::Entity>> Cart;      // extra objects some missions show
  engine::List<engine::Ref<engine::Entity>> Trailer;   // one per mission, each with a body
  engine::List<engine::Ref<engine::Entity>> door;     // the six gate doors, each with a clip player
  engine::List<engine::Ref<engine::Entity>> truck;    // by store::carNumber - 1
  engine::List<engine::Ref<engine::Entity>> levels;   // the mission layouts
  engine::List<engine::Ref<engine::Entity>> control;  // the two control layouts
  engine::List<engine::Ref<engine::Entity>> map;      // only entry 10 is used
  engine::List<engine::Ref<engine::Entity>> Startposition;  // the hitching pose, per mission
  engine::List<engine::Ref<engine::Entity>> effects;        // the finish effect is entry 0
  engine::Ref<engine::Camera> myCamera;
  engine::Ref<engine::SoundSource> victorysound;
  engine::Ref<engine::SoundSource> attachsound;
  engine::Ref<engine::AnimController> barrier;  // the toll barrier of the zone entered last
  bool coins = false;                           // a toll zone was entered in this mission
  engine::Ref<engine::Label> leveltext;
  int i = 0;  // the mission number shown
  // A short word to the driver over the road ("FETCH THE TRAILER FIRST"),
  // shown for a few seconds.
  engine::Ref<engine::Label> notice;
  // The hitching help sets the truck on its coupled pose only from within
  // this reach of it; the last correction it made.
  float maxShift = 1.0f;  // metres along the ground
  float maxTurn = 15.0f;  // degrees of heading
  float lastShift = 0.0f;
  float lastTurn = 0.0f;

  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_stay(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;

  // Opens the toll barrier once the toll is paid.
  void barrierOpn();

  // Input-mode buttons.
  void BtnControl();
  void Steer();
  void gyroControl();
  void speed2x() {}

 private:
  engine::Routine attachcall();
  engine::Routine completecal();
  engine::Routine policecal();
  engine::Routine dooropn();
  engine::Routine fuelcal();
  engine::Routine say(std::string text);

  // The "attach" volume: hitches a truck standing within reach of the pose.
  void consider_hitch(engine::Entity& volume);
  // A haul's trailer is left behind: its coupling is not made.
  bool trailer_left() const;
  // Lights one direction sign, the junction ahead's, and puts out the others.
  void sign(engine::Ref<engine::Entity>& lit);

  engine::Body& body() const;  // of the selected truck
  void set_drag(float drag) const;
  template <class F>
  void both_huds(F&& call);
  bool hitching_ = false;
  engine::RoutineHandle said_;
};

}  // namespace game
