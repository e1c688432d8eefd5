/*
 * Restores five kinds of saved parts, each on its own: a kind without a valid, owned choice shows
 * nothing and does not stop the next.
 */
#include "game/customization/truckcustomization.h"

#include "game/customization/part_kinds.h"
#include "game/customization/store.h"

namespace game {

void truckcustomization::on_start() {
  // Truck numbers start at 1, but the part keys count trucks from 0.
  int t = store::carNumber - 1;
  apply_saved_choice(store(), log(), part_kind(kHoods), t, hoods);
  apply_saved_choice(store(), log(), part_kind(kSteelFrames), t, steelframes);
  apply_saved_choice(store(), log(), part_kind(kGrillLights), t, grillights);
  apply_saved_choice(store(), log(), part_kind(kHeadlightFrames), t, headlightframes);
  apply_saved_choice(store(), log(), part_kind(kInteriorLights), t, interior_lights);
}

}  // namespace game
