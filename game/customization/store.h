#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The city career's truck store. Its truck number is the selected truck of the
// whole career: the driving scenes and the customization screens use it.
class store : public engine::Behaviour {
 public:
  static int carNumber;        // the selected truck, 1 ... 5; 1 at program start
  static bool rewardedvideo;   // when set, the store grants its reward coins
  static bool truckpurchased;  // when set, the store redraws the shown truck
};

}  // namespace game
