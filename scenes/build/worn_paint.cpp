/*
 * Gives a truck its own body paint and recolours it when the saved paint slot differs from the one
 * last put on.
 */
#include "scenes/build/worn_paint.h"

#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/core/paint.h"
#include "scenes/build/city_trucks.h"

namespace scenes {

WornPaint& WornPaint::dress(engine::Entity& model) {
  auto& worn = model.add<WornPaint>();
  worn.paint = own_body_paint(model);
  worn.factory = worn.paint->colour();
  return worn;
}

void WornPaint::follow() {
  int slot = store().get_int(game::keys::kPaintSlot);
  if (slot == slot_) return;
  slot_ = slot;
  // No worn paint means the factory colour.
  paint->set_colour(game::worn_paint(store()).value_or(factory));
}

}  // namespace scenes
