#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The city career's garage menu. Its class-wide values carry the player's
// choices into the driving scenes.
class MenuScene : public engine::Behaviour {
 public:
  static int LevelNo;        // chosen city mission, 0 ... 29
  static int camfar;         // view-distance class of the settings row
  static int controlNumber;  // on-screen control layout, 0 or 1
  static int trafiiclevel;   // chosen traffic-mode level, 0 ... 9
};

}  // namespace game
