/*
 * Assembles a truck from scaled boxes and wheels, with its proportions taken from a table of five
 * styles. The positions are worked out from the nose backwards: chassis and bumper, cab, load
 * body, then axles, so a change to an early offset moves what follows. Painted panels go under the
 * head or body group and everything else under the root. Neither group is given an offset, so all
 * parts are placed in the same truck coordinates.
 */
#include "scenes/menu/truck_stand_in.h"

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "scenes/build/materials.h"

namespace scenes {

namespace {

using engine::Primitive;

// Adds one mesh under `parent`. The size is applied as local scale, so the sizes read as metres
// only while the parent itself is unscaled.
engine::Entity& part(engine::Scene& scene, engine::Entity& parent, const std::string& name,
                     Primitive mesh, const engine::MaterialPtr& m, glm::vec3 at, glm::vec3 size,
                     glm::vec3 euler = glm::vec3(0.0f)) {
  engine::Entity& e = scene.create(name, &parent);
  e.local_position = at;
  e.local_scale = size;
  e.set_local_euler(euler);
  e.add<engine::MeshRenderer>(mesh, m);
  return e;
}

// The lengths and heights here drive the layout; other measures, such as the cab's 1.9 depth, are
// the same for all trucks.
struct Style {
  const char* name;
  glm::vec4 cab, box;
  float box_length;  // the load body
  float cab_height;
  bool roof_spoiler;
  int axles;  // rear axles
};

// Bigger and stronger from the first to the fifth, as the store's prices go.
const Style kStyles[kCityTrucks] = {
    {"Runabout", {0.85f, 0.85f, 0.82f, 1}, {0.9f, 0.9f, 0.88f, 1}, 4.6f, 2.1f, false, 1},
    {"Courier", {0.8f, 0.15f, 0.12f, 1}, {0.92f, 0.92f, 0.9f, 1}, 5.4f, 2.2f, true, 1},
    {"Hauler", {0.15f, 0.38f, 0.8f, 1}, {0.85f, 0.86f, 0.9f, 1}, 6.0f, 2.35f, true, 2},
    {"Titan", {0.1f, 0.1f, 0.12f, 1}, {0.95f, 0.72f, 0.2f, 1}, 6.6f, 2.45f, true, 2},
    {"Monarch", {0.18f, 0.55f, 0.3f, 1}, {0.9f, 0.9f, 0.92f, 1}, 7.2f, 2.55f, true, 2},
};

}  // namespace

StandInTruck build_city_truck_stand_in(engine::Scene& scene, engine::Entity& parent, int index) {
  // Wraps any index into the table, negative ones too: 7 gives style 2 and -1 gives style 4. The
  // entity's name below uses the index as passed, so 7 is named "CityTruck8".
  const Style& s = kStyles[((index % kCityTrucks) + kCityTrucks) % kCityTrucks];
  StandInTruck t;
  t.root = &scene.create("CityTruck" + std::to_string(index + 1), &parent);
  engine::Entity& root = *t.root;
  t.head = &scene.create("Head", &root);
  t.body = &scene.create("Body", &root);
  std::string tag = s.name;
  auto cab = paint(tag + "Cab", s.cab, 0.8f);
  auto box = paint(tag + "Box", s.box, 0.5f);
  auto frame = paint("Frame", {0.12f, 0.12f, 0.13f, 1}, 0.2f);
  auto tyre = paint("Tyre", {0.05f, 0.05f, 0.05f, 1}, 0.1f);
  auto chrome = paint("Chrome", {0.82f, 0.84f, 0.88f, 1}, 1.0f);
  auto glass = paint("Glass", {0.1f, 0.16f, 0.22f, 1}, 1.0f);
  auto lamp = glow("Lamp", {1.0f, 0.95f, 0.8f, 1}, 0.9f);

  // Half of `length`, so the chassis is centred on the origin and ends at the nose. The first
  // truck's 4.6 box gives a nose at 3.5 and a length of 7.
  float nose = s.box_length * 0.5f + 1.2f;
  float length = s.box_length + 2.4f;
  part(scene, root, "Chassis", Primitive::box, frame, {0, 0.8f, 0}, {1.1f, 0.3f, length});
  part(scene, root, "Bumper", Primitive::box, chrome, {0, 0.75f, nose}, {2.4f, 0.35f, 0.25f});
  // Cab: the painted shell, then glass and lamps outside the painted group.
  float cab_z = nose - 1.05f;
  // The shell stands from 1.0 up to 1.0 + h, and the heights of doors, glass and mirrors are
  // shares of h, so they follow a taller cab.
  float h = s.cab_height;
  part(scene, *t.head, "CabShell", Primitive::box, cab, {0, 1.0f + h * 0.5f, cab_z},
       {2.4f, h, 1.9f});
  // The doors' centres lie at 1.21, just past the shell's side at 1.2, so they stand out by 0.03
  // instead of vanishing inside it.
  part(scene, *t.head, "CabDoorLeft", Primitive::box, cab, {-1.21f, 1.0f + h * 0.35f, cab_z + 0.1f},
       {0.04f, h * 0.6f, 1.1f});
  part(scene, *t.head, "CabDoorRight", Primitive::box, cab, {1.21f, 1.0f + h * 0.35f, cab_z + 0.1f},
       {0.04f, h * 0.6f, 1.1f});
  // Before its tilt the spoiler's underside is at 1.0 + h, right on the roof.
  if (s.roof_spoiler)
    part(scene, *t.head, "Spoiler", Primitive::box, cab, {0, 1.2f + h, cab_z - 0.3f},
         {2.3f, 0.4f, 1.2f}, {-12, 0, 0});
  // The shell's front face is at cab_z + 0.95. Glass, grille and lamps are centred slightly beyond
  // it, so they show in front of the paint.
  part(scene, root, "Windshield", Primitive::box, glass, {0, 1.0f + h * 0.72f, cab_z + 0.96f},
       {2.2f, h * 0.38f, 0.05f});
  part(scene, root, "Grille", Primitive::box, chrome, {0, 1.35f, cab_z + 0.96f},
       {1.5f, 0.5f, 0.05f});
  for (float side : {-1.0f, 1.0f}) {
    part(scene, root, side < 0 ? "LampLeft" : "LampRight", Primitive::box, lamp,
         {side * 0.95f, 1.2f, cab_z + 0.97f}, {0.35f, 0.2f, 0.05f});
    part(scene, root, side < 0 ? "MirrorLeft" : "MirrorRight", Primitive::box, frame,
         {side * 1.4f, 1.0f + h * 0.7f, cab_z + 0.8f}, {0.08f, 0.5f, 0.2f});
  }
  // Load body: box sides in the painted group.
  float box_z = cab_z - 0.95f - 0.15f - s.box_length * 0.5f;
  float box_h = h + 0.5f;
  part(scene, *t.body, "Box", Primitive::box, box, {0, 1.05f + box_h * 0.5f, box_z},
       {2.5f, box_h, s.box_length});
  part(scene, *t.body, "SkirtLeft", Primitive::box, box, {-1.2f, 0.75f, box_z},
       {0.05f, 0.4f, s.box_length * 0.6f});
  part(scene, *t.body, "SkirtRight", Primitive::box, box, {1.2f, 0.75f, box_z},
       {0.05f, 0.4f, s.box_length * 0.6f});
  // Slightly wider than the box, so it shows on both sides, and under the root, so it keeps its
  // colour when the body is repainted.
  part(scene, root, "Stripe", Primitive::box, frame, {0, 1.3f, box_z},
       {2.52f, 0.12f, s.box_length});

  // Wheels: the front axle under the cab, one or two at the back.
  std::vector<float> axles = {cab_z + 0.1f};
  // The last axle sits 1.2 ahead of the box's rear end. A second one goes 1.3 further forward,
  // which leaves 0.2 between tyres 1.1 across.
  float rear = box_z - s.box_length * 0.5f + 1.2f;
  axles.push_back(rear);
  if (s.axles == 2) axles.push_back(rear + 1.3f);
  int n = 0;
  // Numbers the wheels left then right, axle by axle: front, rearmost, then the extra one. A
  // centre at 0.55, half the 1.1 diameter, sets them on the ground.
  for (float z : axles)
    for (float side : {-1.0f, 1.0f})
      part(scene, root, "Wheel" + std::to_string(++n), Primitive::wheel, tyre,
           {side * 1.05f, 0.55f, z}, {0.9f, 1.1f, 1.1f});
  return t;
}

}  // namespace scenes
