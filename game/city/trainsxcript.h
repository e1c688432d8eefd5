#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// A railway crossing: a train reaching a "lights" or "lights1" volume turns
// the crossing to stop at once, and to go 12 s later.
class trainsxcript : public engine::Behaviour {
 public:
  static constexpr double kStopTime = 12.0;

  engine::Ref<engine::Entity> trafficlightred;
  engine::Ref<engine::Entity> trafficlightgreen;
  engine::List<engine::Ref<engine::Entity>> trafficlights;  // 6 lamps: 0, 2, 4 stop; 1, 3, 5 go

  void on_trigger_enter(engine::Entity& other) override;

 private:
  engine::Routine Stop();
  void show(bool stop);
};

}  // namespace game
