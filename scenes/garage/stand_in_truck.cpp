/*
 * Builds a tractor unit from scaled primitives placed in the local space of one root entity, so
 * moving or turning the root carries the whole truck. The cab, hood and lights take their places
 * from the TruckDims that is returned with the truck, while the chassis, wheels and fenders use
 * fixed numbers. Most cab parts are centred midway between two edges and sized by the difference,
 * so neighbours meet at shared heights such as the window sill.
 */
#include "scenes/garage/stand_in_truck.h"

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "scenes/build/materials.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::MaterialPtr;
using engine::Primitive;

}  // namespace

StandInTruck build_stand_in_truck(engine::Scene& scene, Entity& parent, const std::string& name,
                                  glm::vec4 colour) {
  StandInTruck t;
  t.root = &scene.create(name, &parent);
  // The painted panels of hood, fenders, cab and sleeper all share this one pointer, and the
  // caller gets it in the result.
  t.body = paint(name + "Paint", colour, 0.75f);
  const TruckDims& d = t.dims;
  auto chrome = paint("Chrome", {0.8f, 0.82f, 0.86f, 1}, 1.0f);
  auto frame = paint("Frame", {0.12f, 0.12f, 0.13f, 1}, 0.2f);
  auto tyre = paint("Tyre", {0.05f, 0.05f, 0.05f, 1}, 0.1f);
  auto grille = paint("Grille", {0.18f, 0.18f, 0.2f, 1}, 0.6f);
  auto seat = paint("Seat", {0.25f, 0.2f, 0.17f, 1}, 0.2f);
  auto cabin = paint("Cabin", {0.35f, 0.35f, 0.37f, 1}, 0.2f);
  // An alpha of 0.28 lets the seats and dashboard show through the panes.
  auto glass = paint("Glass", {0.55f, 0.7f, 0.8f, 0.28f}, 1.0f);
  auto lamp = glow("Headlamp", {1.0f, 0.95f, 0.8f, 1}, 0.9f);

  auto add = [&](const char* part, Primitive mesh, const MaterialPtr& m, glm::vec3 at,
                 glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) -> Entity& {
    Entity& e = scene.create(part, t.root);
    e.local_position = at;
    e.local_scale = size;
    e.set_local_euler(euler);
    e.add<engine::MeshRenderer>(mesh, m);
    return e;
  };

  float cab_depth = d.cab_front_z - d.cab_back_z;
  float cab_mid = (d.cab_front_z + d.cab_back_z) * 0.5f;
  float hw = d.cab_width * 0.5f;
  float wall = 0.08f;

  add("Chassis", Primitive::box, frame, {0, 0.95f, -0.6f}, {1.0f, 0.3f, 7.4f});
  add("Bumper", Primitive::box, chrome, {0, 0.9f, d.nose_z - 0.05f}, {2.5f, 0.4f, 0.3f});
  // The chassis top is at 0.95 + 0.15 = 1.10 and this plate's underside at 1.17 - 0.06 = 1.11, so
  // the two faces don't coincide.
  add("FifthWheel", Primitive::cylinder, frame, {0, 1.17f, -2.6f}, {1.2f, 0.12f, 1.2f});
  for (float z : {2.4f, -1.9f, -3.2f})
    for (float side : {-1.0f, 1.0f})
      add("Wheel", Primitive::wheel, tyre, {side * 1.05f, 0.55f, z},
          {z > 0 ? 1.0f : 1.8f, 1.1f, 1.1f});

  // The nose.
  add("Hood", Primitive::box, t.body,
      {0, (1.2f + d.hood_top_y) * 0.5f, (d.hood_back_z + d.nose_z - 0.1f) * 0.5f},
      {d.hood_width, d.hood_top_y - 1.2f, d.nose_z - 0.1f - d.hood_back_z});
  // The hood ends at nose_z - 0.1; this 0.08 thick box starts there and reaches nose_z - 0.02.
  add("Grille", Primitive::box, grille, {0, d.grille_y, d.nose_z - 0.06f},
      {d.grille_size.x, d.grille_size.y, 0.08f});
  for (float side : {-1.0f, 1.0f})
    add(side < 0 ? "HeadlampLeft" : "HeadlampRight", Primitive::box, lamp,
        {side * d.headlamp_x, d.headlamp_y, d.nose_z - 0.05f}, {0.3f, 0.22f, 0.08f});
  for (float side : {-1.0f, 1.0f})
    add(side < 0 ? "FenderLeft" : "FenderRight", Primitive::box, t.body, {side * 1.1f, 1.25f, 2.4f},
        {0.36f, 0.25f, 1.3f});

  // The cab: walls below the windows, pillars, roof and glass, open inside.
  float sill = d.window_bottom_y;
  add("CabFloor", Primitive::box, cabin, {0, d.cab_floor_y + 0.05f, cab_mid},
      {d.cab_width, 0.1f, cab_depth});
  add("Firewall", Primitive::box, t.body, {0, (d.cab_floor_y + sill) * 0.5f, d.cab_front_z},
      {d.cab_width, sill - d.cab_floor_y, wall});
  add("BackWall", Primitive::box, t.body, {0, (d.cab_floor_y + d.cab_roof_y) * 0.5f, d.cab_back_z},
      {d.cab_width, d.cab_roof_y - d.cab_floor_y, wall});
  for (float side : {-1.0f, 1.0f}) {
    add(side < 0 ? "DoorLeft" : "DoorRight", Primitive::box, t.body,
        {side * hw, (d.cab_floor_y + sill) * 0.5f, cab_mid},
        {wall, sill - d.cab_floor_y, cab_depth});
    // A pillar spans hw - 0.10 to hw + 0.02 across the truck, which encloses the edges of the 0.02
    // thick side window at hw.
    for (float z : {d.cab_front_z, d.cab_back_z + 0.05f})
      add("Pillar", Primitive::box, t.body, {side * (hw - 0.04f), (sill + d.cab_roof_y) * 0.5f, z},
          {0.12f, d.cab_roof_y - sill, 0.12f});
    add(side < 0 ? "WindowLeft" : "WindowRight", Primitive::box, glass,
        {side * hw, (sill + d.cab_roof_y) * 0.5f, cab_mid},
        {0.02f, d.cab_roof_y - sill, cab_depth});
  }
  // Half the 0.1 thickness is added to the height, so the underside lies exactly at cab_roof_y,
  // where the glass ends.
  add("Roof", Primitive::box, t.body, {0, d.cab_roof_y + 0.05f, cab_mid},
      {d.cab_width + 0.04f, 0.1f, cab_depth + 0.04f});
  add("Windshield", Primitive::box, glass, {0, (sill + d.cab_roof_y) * 0.5f, d.cab_front_z},
      {d.cab_width - 0.1f, d.cab_roof_y - sill, 0.02f});
  // The top works out at sill - 0.12 + 0.12, level with the sill, so the dashboard stays below the
  // windshield.
  add("Dashboard", Primitive::box, cabin, {0, sill - 0.12f, d.cab_front_z - 0.25f},
      {d.cab_width - 0.2f, 0.24f, 0.45f});
  add("SteeringWheel", Primitive::cylinder, frame, {-0.55f, sill + 0.05f, d.cab_front_z - 0.55f},
      {0.42f, 0.04f, 0.42f}, {60, 0, 0});
  for (float x : {-0.55f, 0.55f}) {
    add("Seat", Primitive::box, seat, {x, d.cab_floor_y + 0.45f, d.cab_back_z + 0.55f},
        {0.6f, 0.2f, 0.6f});
    add("SeatBack", Primitive::box, seat, {x, d.cab_floor_y + 0.95f, d.cab_back_z + 0.25f},
        {0.6f, 0.85f, 0.15f}, {-8, 0, 0});
  }
  // Raising the centre by 0.1 and the height by 0.2 keeps the bottom at the cab floor and puts the
  // top 0.2 above cab_roof_y.
  add("Sleeper", Primitive::box, t.body,
      {0, (d.cab_floor_y + d.cab_roof_y) * 0.5f + 0.1f, d.cab_back_z - 0.75f},
      {d.cab_width, d.cab_roof_y - d.cab_floor_y + 0.2f, 1.4f});
  for (float side : {-1.0f, 1.0f}) {
    // The quarter turn about X lays the cylinder along Z, so 1.1 is the tank's length.
    add("Tank", Primitive::cylinder, chrome, {side * 1.1f, 0.85f, d.cab_back_z + 0.9f},
        {0.6f, 1.1f, 0.6f}, {90, 0, 0});
    add("Stack", Primitive::cylinder, chrome, {side * 1.3f, 2.8f, d.cab_back_z - 0.2f},
        {0.18f, 3.0f, 0.18f});
  }
  return t;
}

}  // namespace scenes
