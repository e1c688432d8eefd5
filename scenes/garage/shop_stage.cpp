/*
 * Builds the garage in one pass: the hall, a turntable carrying five trucks and the older shop's
 * own, the camera stations and the camera. Trucks and stations are children of the table, placed
 * in its local space with the nose toward +Z. Order matters: parts are added before a truck's
 * record is filled or its paintwork is scanned, and the stations exist before the camera copies
 * its first pose from one. The trucks are all left hidden here.
 */
#include "scenes/garage/shop_stage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/customization/camtransform.h"
#include "game/customization/store.h"
#include "game/customization/truck_obj.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/garage_lens.h"
#include "scenes/build/worn_paint.h"

namespace scenes {

namespace {

using engine::Entity;

// The camera stations, fitted to the truck on show: the grille, the whole
// truck, the cab from the passenger's seat and the hood (a cab-over's sits on
// the front of its roof).
struct Station {
  const char* name;
  glm::vec3 at;
  glm::vec3 looking_at;
};
// Points are in turntable space and follow the truck's dimensions, except for the fixed overview.
// The grille camera, for instance, stands 6.1 ahead of the nose, 2.2 to the side and 0.7 above the
// point it looks at.
std::vector<Station> stations(const TruckDims& d) {
  // With the hood's back at z = 1 and the nose at 3 this is 2, so the hood camera stands at z = 5
  // and looks at 1.8.
  float hood_mid = (d.hood_back_z + d.nose_z) * 0.5f;
  return {
      {"GrillStation", {2.2f, d.grille_y + 0.7f, d.nose_z + 6.1f}, {0.0f, d.grille_y, d.nose_z}},
      {"OverviewStation", {8.2f, 4.2f, 9.6f}, {0.0f, 1.5f, 0.2f}},
      {"InteriorStation",
       {0.45f, d.window_bottom_y + 0.45f, d.cab_back_z + 0.4f},  // just ahead of the seat
       {-0.1f, d.window_bottom_y + 0.4f, d.cab_front_z + 1.5f}},
      {"HoodStation",
       {0.0f, d.hood_top_y + 2.6f, hood_mid + 3.0f},
       {0.0f, d.hood_top_y - 0.1f, hood_mid - 0.2f}},
  };
}

// `worn`: the truck wears the paint in use (the older shop paints its own).
GarageTruck garage_truck(engine::Scene& scene, Entity& table, const std::string& name, int index,
                         bool worn) {
  Entity& root = city_truck_model(scene, index);
  root.set_name(name);
  root.set_parent(&table, false);
  root.set_shown(false);
  engine::MaterialPtr body = worn ? WornPaint::dress(root).paint : own_body_paint(root);
  return {&root, body, CityTrucks::dims(index)};
}

void hall(engine::Scene& scene) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.42f, 0.44f, 0.5f, 1.0f});

  Entity& sun = scene.create("Sun");
  sun.set_euler({55.0f, 140.0f, 0.0f});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.1f);
  light.shadows = engine::ShadowMode::soft;

  auto floor = std::make_shared<engine::Material>("GarageFloor", glm::vec4(0.3f, 0.31f, 0.34f, 1));
  floor->set_gloss(0.55f);
  auto table = std::make_shared<engine::Material>("Turntable", glm::vec4(0.18f, 0.19f, 0.22f, 1));
  auto wall = std::make_shared<engine::Material>("GarageWall", glm::vec4(0.5f, 0.53f, 0.58f, 1));
  auto stripe = std::make_shared<engine::Material>("HazardStripe", glm::vec4(0.95f, 0.7f, 0.1f, 1));
  Entity& room = scene.create("Hall");
  auto add = [&](const char* name, engine::Primitive mesh, const engine::MaterialPtr& m,
                 glm::vec3 at, glm::vec3 size) {
    Entity& e = scene.create(name, &room);
    e.set_local_position(at);
    e.set_local_scale(size);
    e.add<engine::MeshRenderer>(mesh, m);
  };
  add("Floor", engine::Primitive::plane, floor, {0, 0, 0}, {80, 1, 80});
  add("TurntableDisc", engine::Primitive::cylinder, table, {0, 0.04f, 0}, {11.0f, 0.08f, 11.0f});
  add("BackWall", engine::Primitive::box, wall, {0, 6, -14}, {60, 12, 0.5f});
  add("SideWall", engine::Primitive::box, wall, {-16, 6, 0}, {0.5f, 12, 60});
  // With a unit box, the back wall's front face is at z = -14 + 0.25 = -13.75; the stripe spans
  // -13.75 to -13.65, so it stands out from the wall instead of being buried in it.
  add("WallStripe", engine::Primitive::box, stripe, {0, 1.0f, -13.7f}, {60, 0.4f, 0.1f});
}

}  // namespace

ShopStage build_shop_stage(engine::Scene& scene) {
  hall(scene);
  ShopStage out;

  Entity& table = scene.create("Turntable");
  table.set_local_euler({0.0f, 20.0f, 0.0f});
  out.turntable = &table.add<game::camerascript>();
  for (int k = 1; k <= kGarageTrucks; ++k) {
    // Names count from 1 and model indices from 0: GarageTruck1 is model 0.
    GarageTruck t = garage_truck(scene, table, "GarageTruck" + std::to_string(k), k - 1, true);
    TruckParts parts = add_truck_parts(scene, *t.root, t.dims, "Truck" + std::to_string(k));
    auto& record = t.root->add<game::truckObj>();
    fill_catalogue(record, parts, t.body);
    out.trucks.push_back(t.root);
    out.records.push_back(&record);
  }
  // The store's truck (the first for a number off the list, as "city" does).
  const int chosen = std::clamp(game::store::carNumber - 1, 0, kGarageTrucks - 1);
  // chosen is a zero-based index read once, during the build: carNumber 3 gives 2, 0 gives 0 and 9
  // gives 4. This truck keeps its own paint, so it shares no worn paint with the five above.
  out.classic = garage_truck(scene, table, "ClassicTruck", chosen, false);
  out.classic_parts = add_truck_parts(scene, *out.classic.root, out.classic.dims, "Classic");
  // Sorts out the renderers that use the body material itself, compared by pointer; children with
  // no renderer or another material are skipped. The first match named "Cab" becomes classic_body
  // and the other matches go to classic_paintwork. With no such cab, classic_body stays null.
  for (Entity* part : out.classic.root->children()) {
    auto* r = part->get<engine::MeshRenderer>();
    if (!r || r->material_ptr() != out.classic.body) continue;
    if (part->name() == "Cab" && !out.classic_body)
      out.classic_body = r;
    else
      out.classic_paintwork.push_back(r);
  }

  // There is one set of stations, fitted to the chosen truck; another truck on show is seen from
  // the same points.
  for (const Station& s : stations(CityTrucks::dims(chosen))) {
    Entity& e = scene.create(s.name, &table);
    e.set_local_position(s.at);
    // The target is converted from table space to world space, so the table's 20 degree yaw and
    // the station's own position must be set before this.
    e.look_at(table.to_world(s.looking_at));
    out.stations.push_back(&e);
  }

  Entity& cam = scene.create("GarageCamera");
  cam.set_tag("MainCamera");
  // Starts at the overview, entry 1. The camera is not a child of the table, so this pose is taken
  // once and does not turn with it.
  cam.set_position(out.stations[1]->position());
  cam.set_rotation(out.stations[1]->rotation());
  auto& camera = cam.add<engine::Camera>();
  camera.set_field_of_view(40.0f);
  camera.set_near_clip(0.05f);
  camera.set_far_clip(200.0f);
  cam.add<GarageLens>().close_up = *out.stations[2];  // the cab's station
  out.glide = &cam.add<game::camtransform>();
  out.glide->speed = 2.5f;
  // Same order as out.stations, so entry 1 is the overview here too.
  for (Entity* s : out.stations) out.glide->campos.push_back(*s);
  out.camera = &cam;
  return out;
}

}  // namespace scenes
