#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The script on the city mission's player truck: lays out the mission and
// answers its trigger volumes.
class PlayerScript : public engine::Behaviour {
 public:
  static PlayerScript* Instance;  // the player truck of the running mission
  static bool Move;               // the mission's gate has opened
  static bool policemove;         // police stop, phase 1: the officer walks up
  static bool policeTalk;         // phase 2: the officer talks
  static bool policemove1;        // phase 3: the officer turns away
};

}  // namespace game
