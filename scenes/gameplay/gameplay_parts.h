#pragma once
#include <vector>

#include "scenes/build/rig_builder.h"
#include "scenes/gameplay/hud_builder.h"

namespace engine {
class Scene;
class SoundSource;
class VehicleCamera;
}  // namespace engine
namespace game {
class GameManager;
class LevelsData;
}  // namespace game

namespace scenes {

// The pieces "GamePlay" is put together from, beside the district, the rigs
// and the levels; build_gameplay calls them in this order.

// The level's background, the effects, the truck's engine hum and its horn.
struct GameplaySound {
  engine::Entity* root = nullptr;
  engine::SoundSource* ambience = nullptr;
  engine::SoundSource* effects = nullptr;
  engine::SoundSource* horn = nullptr;
};
GameplaySound build_gameplay_sound(engine::Scene& scene, const TruckRig& truck);

// The level manager wired to the trucks, the trailer, the levels and the HUD,
// and the drivers' scripts on every truck.
game::GameManager& build_level_manager(engine::Scene& scene, const std::vector<TruckRig>& trucks,
                                       const TrailerRig& trailer,
                                       const std::vector<game::LevelsData*>& records,
                                       const TruckRig& truck, Hud& hud,
                                       engine::VehicleCamera& follow, const GameplaySound& sound);

// The driving screen's and the panels' buttons.
void wire_gameplay_buttons(Hud& hud, game::GameManager& gm, const TruckRig& truck,
                           const GameplaySound& sound, engine::VehicleCamera& follow);

// The yard's day, its level signs, the orbit view and the small moving props;
// then the see-through controls of the driving screen.
void dress_gameplay(engine::Scene& scene, const Hud& hud, const TruckRig& truck,
                    engine::VehicleCamera& follow, const std::vector<game::LevelsData*>& records,
                    const GameplaySound& sound);

}  // namespace scenes
