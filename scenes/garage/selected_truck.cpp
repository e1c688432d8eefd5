/*
 * Maps the store's truck number to a list entry and shows that truck alone.
 */
#include "scenes/garage/selected_truck.h"

#include "game/customization/store.h"

namespace scenes {

void SelectedTruck::on_start() { show(); }

// Store number 3 reads entry 2; the number must lie between 1 and the list's size.
engine::Entity& SelectedTruck::shown_truck() const { return *trucks[game::store::carNumber - 1]; }

void SelectedTruck::show() {
  engine::Entity& chosen = shown_truck();
  for (auto& t : trucks) t->set_shown(&*t == &chosen);
}

}  // namespace scenes
