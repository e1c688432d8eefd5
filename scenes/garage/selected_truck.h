#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace scenes {

// Puts the truck chosen in the store on the garage's turntable: truck k of
// the list for store number k, the others hidden. It runs before the shops
// start, so they dress the truck that is on show.
class SelectedTruck : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::Entity>> trucks;  // entry k - 1 for truck k

  void on_start() override;
  // Shows the selected truck again (coming back from the other shop's truck).
  void show();
  engine::Entity& shown_truck() const;
};

}  // namespace scenes
