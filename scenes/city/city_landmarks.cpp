// Each district's landmark, tall enough to be seen across the city.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_blocks.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

namespace {

// A portal crane over the container rows: four legs, a beam and its trolley.
void gantry(Shapes& s, Entity& g) {
  // Legs 38 high are centred at 19 to stand on the ground; the other landmarks place their parts
  // by the same half-height rule.
  for (float x : {-22.0f, 22.0f})
    for (float z : {-9.0f, 9.0f})
      s.solid(&g, "Gantry leg", Primitive::box, "tank_red", {x, 19.0f, z}, {1.6f, 38.0f, 1.6f});
  // The beams span y 37.3 to 39.7, so they sink 0.7 into the leg tops at 38 and leave no gap.
  for (float z : {-9.0f, 9.0f})
    s.mesh(&g, "Gantry beam", Primitive::box, "tank_red", {0, 38.5f, z}, {48.0f, 2.4f, 2.0f});
  // At 20 long in z the trolley rests across both beams, which lie at z -9 and 9.
  s.mesh(&g, "Trolley", Primitive::box, "paint_white", {6.0f, 40.5f, 0}, {6.0f, 3.0f, 20.0f});
  s.mesh(&g, "Spreader", Primitive::box, "crane_yellow", {6.0f, 22.0f, 0}, {3.0f, 0.8f, 12.0f});
  // The cables run from y 22, the middle of the spreader, to y 40, inside the trolley. Moving
  // either end means changing both their centre and their length.
  for (float z : {-5.0f, 5.0f})
    s.mesh(&g, "Cable", Primitive::box, "pipe_black", {6.0f, 31.0f, z}, {0.1f, 18.0f, 0.1f});
}

// The steel works: a tall furnace hall and three striped chimneys.
void chimneys(Shapes& s, Entity& g) {
  s.solid(&g, "Furnace hall", Primitive::box, "shed_rust", {0, 12.0f, -10.0f},
          {60.0f, 24.0f, 30.0f});
  s.mesh(&g, "Hall roof", Primitive::box, "roof_dark", {0, 24.3f, -10.0f}, {61.0f, 0.6f, 31.0f});
  s.mesh(&g, "Blast furnace", Primitive::cylinder, "steel_grey", {-14.0f, 22.0f, 14.0f},
         {12.0f, 44.0f, 12.0f});
  s.mesh(&g, "Furnace top", Primitive::cone, "pipe_black", {-14.0f, 47.0f, 14.0f},
         {12.0f, 6.0f, 12.0f});
  int k = 0;
  for (float x : {6.0f, 16.0f, 26.0f}) {
    // The post-increment makes the chimneys 72, 80 and 88 high from left to right.
    float h = 72.0f + 8.0f * static_cast<float>(k++);
    const int bands = 8;
    // Each band is an eighth of the chimney, so the bands stretch with it: 9 high on the first, 11
    // on the third. Even bands are red, which puts red at the foot and white at the top.
    for (int t = 0; t < bands; ++t)
      s.mesh(&g, "Chimney", Primitive::cylinder, t % 2 ? "paint_white" : "stripe_red",
             {x, h * (t + 0.5f) / bands, 14.0f}, {4.5f, h / bands, 4.5f});
  }
}

// A glass tower in four setbacks with a needle and a light on top.
void spire(Shapes& s, Entity& g) {
  // y is the foot of the next stage and w its width; both carry over from one pass to the next.
  float y = 0.0f, w = 34.0f;
  for (int t = 0; t < 4; ++t) {
    float h = 36.0f;
    if (t == 0)
      s.solid(&g, "Spire tower", Primitive::box, "office_blue", {0, y + h * 0.5f, 0}, {w, h, w});
    else
      s.mesh(&g, "Spire tower", Primitive::box, "office_blue", {0, y + h * 0.5f, 0}, {w, h, w});
    y += h;
    // This must come before w shrinks: the ledge is sized to the stage just finished and rims its
    // top, while the next, narrower stage rises through it.
    s.mesh(&g, "Setback", Primitive::box, "steel_grey", {0, y + 0.3f, 0},
           {w + 0.8f, 0.6f, w + 0.8f});
    w *= 0.78f;
  }
  // Four stages of 36 leave y at 144, so the needle runs from 144 to 188 and the beacon sits on
  // its tip.
  s.mesh(&g, "Needle", Primitive::cone, "steel_grey", {0, y + 22.0f, 0}, {3.0f, 44.0f, 3.0f});
  s.mesh(&g, "Beacon", Primitive::sphere, "tail_light", {0, y + 44.0f, 0}, glm::vec3(1.6f));
}

// A brick clock tower in the middle of the market square.
void clock_tower(Shapes& s, Entity& g) {
  s.solid(&g, "Clock tower", Primitive::box, "bricks", {0, 20.0f, 0}, {8.0f, 40.0f, 8.0f});
  s.mesh(&g, "Clock storey", Primitive::box, "flats_cream", {0, 43.0f, 0}, {9.0f, 6.0f, 9.0f});
  for (int f = 0; f < 4; ++f) {
    float yaw = 90.0f * f;
    // The storey's walls are 4.5 from the axis and a face is 0.1 thick, so a centre at 4.55 lays
    // its back flush on the wall. At yaw 90 this gives x 4.55, z 0. The 90 degree pitch stands the
    // flat disc upright.
    glm::vec3 out{std::sin(glm::radians(yaw)) * 4.55f, 43.0f, std::cos(glm::radians(yaw)) * 4.55f};
    s.mesh(&g, "Clock face", Primitive::cylinder, "clock_face", out, {4.6f, 0.1f, 4.6f},
           {90.0f, yaw, 0});
  }
  s.mesh(&g, "Tower roof", Primitive::cone, "tiles_grey", {0, 52.0f, 0}, {11.0f, 12.0f, 11.0f});
}

// A church: nave under a pitched roof and a tower with its steeple.
void church(Shapes& s, Entity& g) {
  s.solid(&g, "Nave", Primitive::box, "flats_grey", {0, 7.0f, -6.0f}, {16.0f, 14.0f, 34.0f});
  // The ridge runs along z, so the slabs tilt about z. For the 16 wide nave a 45 degree slope is
  // 11.3 long, and the slabs add 0.5 of overhang.
  for (float side : {-1.0f, 1.0f})
    s.mesh(&g, "Nave roof", Primitive::box, "tiles_grey", {side * 4.0f, 18.0f, -6.0f},
           {11.8f, 0.4f, 35.0f}, {0, 0, -side * 45.0f});
  // The square's diagonal is about 16, the nave's width, so its side corners meet the wall tops
  // and its upper corner reaches the ridge at y 22. It is 0.1 shorter than the nave, which keeps
  // the end faces from coinciding.
  s.mesh(&g, "Nave gable", Primitive::box, "flats_grey", {0, 14.0f, -6.0f}, {11.3f, 11.3f, 33.9f},
         {0, 0, 45.0f});
  s.solid(&g, "Church tower", Primitive::box, "flats_grey", {0, 15.0f, 14.0f}, {9.0f, 30.0f, 9.0f});
  s.mesh(&g, "Belfry", Primitive::box, "roof_dark", {0, 28.0f, 18.55f}, {3.0f, 4.0f, 0.1f});
  s.mesh(&g, "Steeple", Primitive::cone, "tiles_grey", {0, 42.0f, 14.0f}, {9.0f, 24.0f, 9.0f});
  s.mesh(&g, "Cross", Primitive::box, "marker", {0, 55.5f, 14.0f}, {0.4f, 3.0f, 0.4f});
  s.mesh(&g, "Cross arm", Primitive::box, "marker", {0, 56.2f, 14.0f}, {1.8f, 0.4f, 0.4f});
}

// An observation wheel on its A-frames, gondolas round the rim.
void wheel(Shapes& s, Entity& g) {
  // The hub is 6 higher than the radius, which leaves the lowest point of the rim 6 above the
  // ground.
  const float r = 26.0f, hub = r + 6.0f;
  for (float x : {-3.0f, 3.0f})
    for (float side : {-1.0f, 1.0f})
      s.mesh(&g, "Wheel leg", Primitive::box, "paint_white", {x, hub * 0.5f, side * 8.0f},
             {0.8f, hub * 1.08f, 0.8f}, {side * 14.0f, 0, 0});
  s.mesh(&g, "Hub", Primitive::wheel, "steel_grey", {0, hub, 0}, {20.0f, 4.0f, 4.0f});
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    float a = 360.0f * i / n, rad = glm::radians(a);
    glm::vec3 rim{0, hub + r * std::cos(rad), r * std::sin(rad)};
    // The chord between neighbouring rim points is 10.14 for 16 sides of radius 26; the extra 0.4
    // makes the straight pieces overlap at the corners.
    float chord = 2.0f * r * std::sin(glm::radians(180.0f / n)) + 0.4f;
    s.mesh(&g, "Rim", Primitive::box, "paint_white", rim, {0.6f, 0.6f, chord}, {a, 0, 0});
    s.mesh(&g, "Spoke", Primitive::box, "steel_grey",
           {0, hub + r * 0.5f * std::cos(rad), r * 0.5f * std::sin(rad)}, {0.2f, r, 0.2f},
           {a, 0, 0});
    // Every second rim point carries a gondola, eight in all, in alternating colours. They take no
    // rotation, so they hang upright wherever they are on the wheel.
    if (i % 2 == 0)
      s.mesh(&g, "Gondola", Primitive::box, i % 4 ? "awning_red" : "awning_blue",
             rim - glm::vec3(0, 1.6f, 0), {2.2f, 2.4f, 2.2f});
  }
}

// A water tank high on four legs, over the yards.
void water_tower(Shapes& s, Entity& g) {
  for (float x : {-4.0f, 4.0f})
    for (float z : {-4.0f, 4.0f})
      s.solid(&g, "Tower leg", Primitive::box, "steel_grey", {x, 16.0f, z}, {0.8f, 32.0f, 0.8f});
  s.mesh(&g, "Tank", Primitive::cylinder, "container_blue", {0, 38.0f, 0}, {14.0f, 12.0f, 14.0f});
  s.mesh(&g, "Tank roof", Primitive::cone, "steel_grey", {0, 46.0f, 0}, {15.0f, 4.0f, 15.0f});
  s.mesh(&g, "Ladder", Primitive::box, "post", {0, 22.0f, 4.3f}, {0.6f, 44.0f, 0.1f});
}

}  // namespace

// The builders work in local coordinates, with the landmark's point as origin and the ground at y
// 0. A kind not listed here leaves the group empty.
void build_landmark(Shapes& s, Entity& parent, const CityMap::District& d) {
  Entity& g = s.group(&parent, d.name + " landmark", {d.landmark_at.x, 0.0f, d.landmark_at.y});
  if (d.landmark == "gantry") gantry(s, g);
  if (d.landmark == "chimneys") chimneys(s, g);
  if (d.landmark == "spire") spire(s, g);
  if (d.landmark == "clock_tower") clock_tower(s, g);
  if (d.landmark == "church") church(s, g);
  if (d.landmark == "wheel") wheel(s, g);
  if (d.landmark == "water_tower") water_tower(s, g);
  // Drawn by the skyline camera too, so it shows across the city whatever the
  // view distance.
  std::vector<engine::MeshRenderer*> meshes;
  // The meshes are collected after the builder has run; one added to the group later would not get
  // the skyline flag.
  g.collect_in_children(meshes, true);
  for (engine::MeshRenderer* m : meshes) m->set_skyline(true);
}

}  // namespace scenes
