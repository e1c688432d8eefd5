#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/ref.h"

namespace engine {
class Entity;
}  // namespace engine
namespace game {
class customizationscript;
}

namespace scenes {

class UiBuilder;
struct ShopStage;

// Pieces of the CLASSIC shop's screen that build_classic_shop puts together.

// The paint slots across the top, in the paint shop's colours; a slot's tap
// hides every buy button in `buys` before the shop shows the slot's own.
void build_classic_paint_slots(UiBuilder& ui, engine::Entity& screen,
                               game::customizationscript& shop, ShopStage& stage,
                               std::shared_ptr<std::vector<engine::Ref<engine::Entity>>> buys);

// The camera stations down the right: a cut, not a glide.
void build_classic_stations(UiBuilder& ui, engine::Entity& screen, game::customizationscript& shop);

}  // namespace scenes
