#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {
class PoliceMen;
}

namespace scenes {

// The stop by the station: the truck pulling in has the porter put his bag
// down for it (PoliceMen::Bag_Process), once; once the truck has left and the
// bag is down he walks on (Passenger_Walk).
class StationStop : public engine::Behaviour {
 public:
  engine::Ref<game::PoliceMen> porter;

  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;

  static constexpr double kBagSeconds = 7.0;  // carry, put down, straighten up

 private:
  engine::Routine walk_on();
  bool served_ = false;
  double served_at_ = 0.0;
};

}  // namespace scenes
