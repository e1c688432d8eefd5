#pragma once
#include <string>
#include <vector>

namespace engine {
class Camera;
class Entity;
class Scene;
class SoundSource;
class Vehicle;
}  // namespace engine
namespace game {
class ControlButton;
struct truckObj;
}  // namespace game

namespace scenes {

struct CityAnchors;
struct CityHud;
struct MissionAnchors;
struct Roadside;
class Shapes;

// The pieces "city" is put together from, beside the map, the missions, the
// HUD and the roadside; build_city calls them in this order.

// One of the city's player trucks: its vehicle, its mirror views and the
// record of its parts.
struct CityTruck {
  engine::Entity* entity = nullptr;
  engine::Vehicle* vehicle = nullptr;
  engine::Entity* mirrors[2] = {nullptr, nullptr};  // right, left
  game::truckObj* record = nullptr;
};
CityTruck build_city_truck(Shapes& s, int index);

// The sparks round the truck at the finish (hidden until then).
engine::Entity& build_finish_effect(Shapes& s, engine::Entity& on);

// The follow camera on the chosen truck and the police checkpoint's camera.
struct CityView {
  engine::Entity* rig = nullptr;
  engine::Camera* camera = nullptr;
  engine::Entity* police_camera = nullptr;
};
CityView build_city_cameras(engine::Scene& scene, const CityTruck& chosen, const CityAnchors& city);

// The music player's source and the engine-start, reward and hitch sounds.
struct CitySounds {
  engine::Entity* root = nullptr;
  engine::SoundSource* music = nullptr;
  engine::SoundSource* engine_start = nullptr;
  engine::SoundSource* victory = nullptr;
  engine::SoundSource* hitch = nullptr;
};
CitySounds build_city_sounds(engine::Scene& scene);

// The two HUD controllers the truck's script calls together, wired to the HUD,
// the chosen truck's mirrors, the music and the traffic.
std::vector<game::ControlButton*> build_city_controllers(engine::Scene& scene, const CityHud& hud,
                                                         const CityTruck& chosen,
                                                         const std::vector<CityTruck>& trucks,
                                                         const Roadside& roadside,
                                                         const CitySounds& sounds,
                                                         const std::vector<std::string>& tracks);

// The mission script on every truck.
void add_city_player_scripts(const std::vector<CityTruck>& trucks, const CityAnchors& city,
                             const MissionAnchors& layouts, const CityHud& hud,
                             const std::vector<game::ControlButton*>& huds, const CityView& view,
                             engine::Entity& effect, const CitySounds& sounds);

// The HUD's buttons to the first controller, the link buttons, and the keys:
// Escape pauses and continues, Return or Space starts the engine.
void wire_city_buttons(engine::Scene& scene, const CityHud& hud, game::ControlButton& cb);

}  // namespace scenes
