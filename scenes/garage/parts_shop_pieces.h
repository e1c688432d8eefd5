#pragma once
#include <vector>

#include "game/customization/trucks_custom.h"
#include "scenes/garage/part_kinds_ui.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace scenes {

class UiBuilder;

// The pieces of the per-truck shop's screen that build_parts_shop puts together.

// The view and revert handlers of each kind, in the kinds' order.
struct KindHandlers {
  void (game::trucksCustom::*view)(int);
  void (game::trucksCustom::*revert)();
};
inline constexpr KindHandlers kHandlers[kPartKindsUi] = {
    {&game::trucksCustom::hoods, &game::trucksCustom::hoodsNotSelected},
    {&game::trucksCustom::grilllights, &game::trucksCustom::grillsNotSelected},
    {&game::trucksCustom::steelframe, &game::trucksCustom::steelframeNotSelected},
    {&game::trucksCustom::truckheadlights, &game::trucksCustom::headlightNotSelected},
    {&game::trucksCustom::interiorlights, &game::trucksCustom::interiorlightsNotSelected},
    {&game::trucksCustom::interiorcuratains, &game::trucksCustom::curtainsNotSelected},
    {&game::trucksCustom::interiormonumants, &game::trucksCustom::monumentsNotSelected},
};

// The parts of each kind along the bottom, one box a kind (hidden until its
// kind is opened), each part a button that tries it on and shows its price.
struct PartItems {
  engine::Label* hint = nullptr;
  std::vector<engine::Entity*> boxes;
};
PartItems build_part_items(UiBuilder& ui, engine::Entity& screen, game::trucksCustom& shop);

// The try-on paint swatches on the right and the camera stations under the top bar.
void build_try_paint_and_stations(UiBuilder& ui, engine::Entity& screen, game::trucksCustom& shop);

}  // namespace scenes
