#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Camera;
}

namespace game {

// The mission set-up alone, for driving scenes without a player-truck script:
// the layout, the view distance and the control layout.
class Posiions : public engine::Behaviour {
 public:
  // Which of the garage menu's choices picks the layout shown: the city
  // mission (LevelNo) or, in the traffic mode, its level (trafiiclevel).
  enum class Pick { mission, traffic };
  Pick pick = Pick::mission;

  engine::List<engine::Ref<engine::Entity>> levels;
  engine::List<engine::Ref<engine::Entity>> control;
  engine::Ref<engine::Camera> myCamera;

  void on_start() override;
};

}  // namespace game
