#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// The garage camera: when the per-truck shop raises a station flag, it glides
// towards that station for about two seconds, closing the fraction
// speed × frame time of the way each frame.
class camtransform : public engine::Behaviour {
 public:
  float speed = 2.0f;
  // Stations: 0 grill, 1 overview, 2 interior, 3 hood.
  engine::List<engine::Ref<engine::Entity>> campos;

  static constexpr double kGlideSeconds = 2.0;

  void on_update() override;

  // Each clears its flag two seconds after it starts.
  engine::Routine waitinggrill();
  engine::Routine originalpso();
  engine::Routine interiorpos();
  engine::Routine hood();

 private:
  void glide(const engine::Entity& station);
};

}  // namespace game
