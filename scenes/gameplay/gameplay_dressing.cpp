/*
 * Gathers the entities that the yard and screen dressing hang on, then hands them over in two
 * bundles, first to dress_yard and then to dress_hud. Several are looked up by name, so the sun,
 * the district and the HUD have to be built before this runs.
 */
#include "engine/kit/vehicle_camera.h"
#include "engine/render/light.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "game/career/levels_data.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/gameplay/hud_dressing.h"
#include "scenes/gameplay/yard_dressing.h"

namespace scenes {

using engine::Entity;

void dress_gameplay(engine::Scene& scene, const Hud& hud, const TruckRig& truck,
                    engine::VehicleCamera& follow, const std::vector<game::LevelsData*>& records,
                    const GameplaySound& sound) {
  YardAnchors yard;
  if (Entity* sun = scene.find_any("Sun")) yard.sun = sun->get<engine::Light>();
  yard.truck = truck.entity;
  yard.camera_rig = &follow.entity();
  yard.hud = hud.drive_controls;
  yard.frame_rate_keeper = false;  // the pause leaves the controls shown and holds time at 0
  // A level without a parking point simply gets no sign spot.
  for (auto* r : records)
    if (Entity* spot = r->ParkingPoint.get()) yard.sign_spots.push_back(spot);
  // The roof exists only if the building's data names one; without the office the anchor keeps its
  // default.
  if (Entity* office = scene.find_any("Yard office")) yard.gatehouse = office->find_child("Roof");
  dress_yard(scene, yard);
  HudAnchors controls;
  controls.steering = hud.drive_controls->find_child("SteeringWheel");
  controls.minimap = hud.minimap_panel;
  for (const char* name : {"BrakePedal", "GasPedal"})
    if (Entity* pedal = hud.drive_controls->find_child(name)) controls.pedals.push_back(pedal);
  controls.pause_panel = hud.pause_panel;
  controls.pause_box = hud.pause_box;
  controls.music = sound.ambience;
  controls.effects = sound.effects;
  controls.pause_button = &hud.pause->entity();
  controls.result_panels.push_back(hud.complete_panel);
  dress_hud(scene, controls);
}

}  // namespace scenes
