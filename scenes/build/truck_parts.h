#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class truckObj;
class truckcustomization;
class customizationscript;
}  // namespace game

namespace scenes {

// Where a truck model's parts go, in the model's own space (Y up, nose toward
// +Z, centred on x = 0). A conventional cab: the hood runs from hood_back_z to
// nose_z in front of the cab.
struct TruckDims {
  float nose_z = 3.5f;                 // front face of the grille
  float grille_y = 1.75f;              // grille centre
  glm::vec2 grille_size{1.3f, 0.95f};  // across, up
  float headlamp_x = 0.85f;            // each headlamp's distance from the middle
  float headlamp_y = 1.4f;
  float hood_back_z = 1.3f;  // where the hood meets the cab
  float hood_top_y = 2.3f;
  float hood_width = 2.0f;
  float cab_width = 2.4f;
  float cab_front_z = 1.3f;  // the windshield
  float cab_back_z = -0.6f;
  float cab_floor_y = 1.15f;
  float cab_roof_y = 3.45f;
  float window_bottom_y = 2.45f;  // the dashboard's height
};

// Every part variant a city truck carries, all hidden at load, by kind and in
// item order. Counts match both customization shops.
struct TruckParts {
  static constexpr int kHoods = 4, kGrillLights = 3, kSteelFrames = 3, kHeadlightFrames = 4,
                       kInteriorLights = 8, kCurtains = 3, kOrnaments = 4;
  std::vector<engine::Entity*> hoods, grill_lights, steel_frames, headlight_frames, interior_lights,
      curtains, ornaments;
};

// Adds the variants under a truck model's root, named prefix + kind + number
// ("Truck2Hood1" ...), each a group of low-poly shapes.
TruckParts add_truck_parts(engine::Scene& scene, engine::Entity& root, const TruckDims& dims,
                           const std::string& prefix);

// A city truck made customizable in one go: its parts, its catalogue record
// and the start-up script that puts its saved parts on when the truck is the
// one selected (for the driving scenes; the garage's shop needs only the record).
// The script reads the selected truck's keys: keep the other trucks' models
// hidden at start, or each shown one takes the selected truck's parts.
struct CustomizableTruck {
  TruckParts parts;
  game::truckObj* record = nullptr;
  game::truckcustomization* customization = nullptr;
};
CustomizableTruck equip_city_truck(engine::Scene& scene, engine::Entity& root,
                                   const TruckDims& dims, const std::string& prefix,
                                   engine::MaterialPtr body);

// The two old start-up preferences ("currentgrill", "currentsteelframe") over
// a scene's city trucks, records in truck-number order.
void add_start_preferences(engine::Scene& scene, const std::vector<game::truckObj*>& records);

// Hands the parts to the scripts that show them.
void fill_catalogue(game::truckObj& record, const TruckParts& parts, engine::MaterialPtr body);
void fill_customization(game::truckcustomization& script, const TruckParts& parts);
void fill_old_shop_parts(game::customizationscript& shop, const TruckParts& parts);

}  // namespace scenes
