#pragma once

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace scenes {

struct MenuUi;
struct GarageStage;

// The store panel (9): the truck store with its arrows, data sheets,
// price, buy, select and customization buttons and the not-enough message;
// and over it the paint shop with its five slots, five colours, buy, select
// and its own not-enough message. Both show the coins in `coins`.
engine::Entity& build_store_panel(MenuUi& m, const GarageStage& stage, engine::Label& coins);

}  // namespace scenes
