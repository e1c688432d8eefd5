/*
 * Turns a DistrictLayout into entities under a single "Freight district" root, which
 * build_district creates and returns. Each helper hangs its pieces below a given parent and keeps
 * nothing between calls. Ground points are [x, z] pairs, so the y of a vec2 ends up as world z
 * throughout. Flat surfaces overlap and are told apart by lift alone: grass at 0, areas at 0.01,
 * roads at 0.02 and junctions at 0.03. The layout is taken as already checked, by
 * DistrictLayout::parse for its shape and by check_materials for its names.
 */
#include "scenes/gameplay/district_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/gameplay/district_layout.h"

namespace scenes {

namespace {

using engine::Primitive;

constexpr float kGroundTile = 50.0f;
constexpr float kAreaTile = 30.0f;
constexpr float kRoadTile = 12.0f;  // one dash of the centre line and its gap

// Flat tiles covering a rectangle, so a texture keeps its grain on big areas.
void tile(Shapes& s, engine::Entity& parent, const std::string& name, const std::string& material,
          glm::vec2 from, glm::vec2 to, float tile_size, float lift) {
  glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
  // The tile size is an upper limit: 120 m at 50 m gives 3 tiles of 40 m, which fill the rectangle
  // exactly. The 1e-3 slack stops a quotient such as 2.00001 from rounding up to a third tile, and
  // the minimum of 1 keeps a narrow strip covered.
  int nx = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tile_size - 1e-3f)));
  int nz = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / tile_size - 1e-3f)));
  glm::vec2 step{(hi.x - lo.x) / nx, (hi.y - lo.y) / nz};
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz)
      s.paint(&parent, name, material, lo + step * glm::vec2(ix + 0.5f, iz + 0.5f), step, 0.0f,
              lift);
}

void roads(Shapes& s, engine::Entity& root, const DistrictLayout& d) {
  engine::Entity& group = s.group(&root, "Roads");
  for (const auto& r : d.roads) {
    bool north_south = r.from.x == r.to.x;
    float length = glm::distance(r.from, r.to);
    // Rounds to whole dashes and stretches them to fit, so no dash is cut at the end: 100 m gives
    // 8 pieces of 12.5 m.
    int n = std::max(1, static_cast<int>(std::round(length / kRoadTile)));
    float piece = length / n;
    glm::vec2 dir = (r.to - r.from) / length;
    for (int i = 0; i < n; ++i) {
      glm::vec2 at = r.from + dir * (piece * (i + 0.5f));
      s.paint(&group, "Road", "road", at, {d.road_width, piece}, north_south ? 0.0f : 90.0f, 0.02f);
    }
  }
  // Laid above the roads so the paving hides the centre lines that cross there.
  for (glm::vec2 j : d.junctions())
    s.paint(&group, "Junction", "asphalt", j, {d.road_width, d.road_width}, 0.0f, 0.03f);
}

void building(Shapes& s, engine::Entity& parent, const DistrictLayout::Block& b) {
  // The group sits at ground level, ignoring b.at.y; the walls add the half height themselves, and
  // using both would lift the building off the ground.
  engine::Entity& g = s.group(&parent, b.name, {b.at.x, 0.0f, b.at.z}, b.yaw);
  s.solid(&g, "Walls", Primitive::box, b.material, {0, b.size.y * 0.5f, 0}, b.size);
  if (!b.roof.empty())
    s.mesh(&g, "Roof", Primitive::box, b.roof, {0, b.size.y + 0.2f, 0},
           {b.size.x + 0.8f, 0.4f, b.size.z + 0.8f});
  if (b.doors == "south" || b.doors == "north") {
    // South is towards negative z. The 0.05 puts the back of the 0.1 thick door flush with the
    // wall.
    float face = (b.doors == "south" ? -1.0f : 1.0f) * (b.size.z * 0.5f + 0.05f);
    // One door for each full 30 m, at least one, centred in equal shares of the width: 70 m gives
    // two, at x -17.5 and 17.5.
    int doors = std::max(1, static_cast<int>(b.size.x / 30.0f));
    for (int i = 0; i < doors; ++i) {
      float x = -b.size.x * 0.5f + b.size.x * (i + 0.5f) / doors;
      s.mesh(&g, "Loading door", Primitive::box, "door_dark", {x, 2.5f, face}, {5.0f, 5.0f, 0.1f});
      s.mesh(&g, "Dock bumper", Primitive::box, "rubber", {x, 0.6f, face * 1.01f},
             {6.0f, 0.4f, 0.3f});
    }
  }
}

void tank(Shapes& s, engine::Entity& parent, const DistrictLayout::Tank& t) {
  engine::Entity& g = s.group(&parent, t.name, {t.at.x, 0.0f, t.at.y});
  float d = t.radius * 2.0f;
  s.solid(&g, "Shell", Primitive::cylinder, t.material, {0, t.height * 0.5f, 0}, {d, t.height, d});
  // The cone is 0.3 radius high and raised by half of that, so its base rests on the shell's top.
  s.mesh(&g, "Top", Primitive::cone, t.material, {0, t.height + t.radius * 0.15f, 0},
         {d, t.radius * 0.3f, d});
  s.mesh(&g, "Ladder", Primitive::box, "post", {t.radius + 0.1f, t.height * 0.5f, 0},
         {0.3f, t.height, 0.6f});
}

void stack(Shapes& s, engine::Entity& parent, const DistrictLayout::Stack& st) {
  static const char* kColours[] = {"container_red", "container_blue", "container_green",
                                   "container_orange", "container_grey"};
  constexpr float kWide = 2.6f, kLong = 12.5f, kHigh = 2.6f;
  engine::Entity& g = s.group(&parent, st.name, {st.at.x, 0.0f, st.at.y});
  glm::vec3 size{st.cols * kWide, st.tiers * kHigh, st.rows * kLong};
  // One collider for the whole block: the boxes inside are only looks.
  engine::Entity& block = s.group(&g, "Block", {0, size.y * 0.5f, 0});
  // Takes kSolidFloor off the bottom of the collider and shifts its centre up by half of that, so
  // the top stays at the full height.
  float cut = Shapes::kSolidFloor / size.y;
  block.add<engine::BoxCollider>(glm::vec3(size.x, size.y * (1 - cut), size.z),
                                 glm::vec3(0, size.y * cut * 0.5f, 0));
  int n = 0;
  for (int r = 0; r < st.rows; ++r)
    for (int c = 0; c < st.cols; ++c) {
      // Stacks are uneven at the top, as real ones are.
      int tiers = st.tiers - ((r * 7 + c * 3) % 4 == 0 ? 1 : 0);
      // With a single tier the uneven top would leave holes, so at least one box is kept.
      for (int t = 0; t < std::max(tiers, 1); ++t) {
        glm::vec3 at{-size.x * 0.5f + kWide * (c + 0.5f), kHigh * (t + 0.5f),
                     -size.z * 0.5f + kLong * (r + 0.5f)};
        // Within a row each box moves two colours on from the last, since 7 % 5 is 2: the first
        // row runs red, green, grey, blue, orange. No random numbers are used, so the yard looks
        // the same on every load.
        s.mesh(&g, "Container", Primitive::box, kColours[(n++ * 7 + r) % 5], at,
               {kWide - 0.1f, kHigh - 0.05f, kLong - 0.4f});
      }
    }
}

void fence(Shapes& s, engine::Entity& parent, const DistrictLayout::Line& f) {
  glm::vec2 mid = (f.from + f.to) * 0.5f;
  float length = glm::distance(f.from, f.to);
  bool along_x = std::fabs(f.to.x - f.from.x) >= std::fabs(f.to.y - f.from.y);
  engine::Entity& g = s.group(&parent, "Fence", {mid.x, 0.0f, mid.y}, along_x ? 90.0f : 0.0f);
  s.solid(&g, "Mesh", Primitive::box, "fence", {0, 1.1f, 0}, {0.08f, 1.8f, length});
  // This counts the gaps, not the posts: 20 m gives 3 gaps, and the inclusive loop then sets 4
  // posts, one at either end.
  int posts = std::max(1, static_cast<int>(length / 6.0f));
  for (int i = 0; i <= posts; ++i)
    s.mesh(&g, "Post", Primitive::box, "post", {0, 1.1f, -length * 0.5f + length * i / posts},
           {0.15f, 2.2f, 0.15f});
}

void cone(Shapes& s, engine::Entity& parent, glm::vec2 at) {
  // Held in place (kinematic); the truck's sweep switches its collider off on contact,
  // so a hit cone never stops the truck.
  engine::Entity& c = s.group(&parent, "Traffic cone", {at.x, 0.0f, at.y});
  c.add<engine::Body>(8.0f).set_kinematic(true);
  c.add<engine::BoxCollider>(glm::vec3(0.45f, 0.75f, 0.45f), glm::vec3(0, 0.375f, 0));
  s.mesh(&c, "Cone", Primitive::cone, "cone_orange", {0, 0.4f, 0}, {0.45f, 0.7f, 0.45f});
  s.mesh(&c, "Band", Primitive::cylinder, "paint_white", {0, 0.42f, 0}, {0.3f, 0.08f, 0.3f});
  s.mesh(&c, "Foot", Primitive::box, "cone_orange", {0, 0.03f, 0}, {0.55f, 0.06f, 0.55f});
}

// Walls along the edge of the land, so nothing drives off the map or into the sea.
void edges(Shapes& s, engine::Entity& root, const DistrictLayout& d) {
  glm::vec2 lo = glm::min(d.ground_from, d.ground_to), hi = glm::max(d.ground_from, d.ground_to);
  glm::vec2 mid = (lo + hi) * 0.5f, size = hi - lo;
  struct Side {
    glm::vec2 at, size;
  };
  // Each wall is 1 m thick and centred half a metre outside, so its inner face lies exactly on the
  // ground's edge.
  const Side sides[] = {{{lo.x - 0.5f, mid.y}, {1.0f, size.y}},
                        {{hi.x + 0.5f, mid.y}, {1.0f, size.y}},
                        {{mid.x, lo.y - 0.5f}, {size.x, 1.0f}},
                        {{mid.x, hi.y + 0.5f}, {size.x, 1.0f}}};
  engine::Entity& g = s.group(&root, "Edge of the land");
  for (const Side& side : sides) {
    engine::Entity& wall = s.group(&g, "Edge wall", {side.at.x, 0.0f, side.at.y});
    // Colliders without a mesh, so the walls stay unseen; they reach from kSolidFloor to 3 m above
    // it.
    wall.add<engine::BoxCollider>(glm::vec3(side.size.x, 3.0f, side.size.y),
                                  glm::vec3(0.0f, Shapes::kSolidFloor + 1.5f, 0.0f));
  }
}

}  // namespace

engine::Entity& build_district(Shapes& s, const DistrictLayout& d) {
  engine::Entity& root = s.group(nullptr, "Freight district");

  engine::Entity& ground = s.group(&root, "Ground");
  glm::vec2 lo = glm::min(d.ground_from, d.ground_to), hi = glm::max(d.ground_from, d.ground_to);
  glm::vec2 mid = (lo + hi) * 0.5f;
  // Held by a kinematic body, so a trigger touching it (the truck's cone sweep,
  // should the truck roll over) sees the body, which has no box of its own to switch off.
  engine::Entity& land = s.group(&ground, "Land", {mid.x, 0.0f, mid.y});
  land.add<engine::Body>(1.0f).set_kinematic(true);
  // One metre thick and centred at -0.5, so the surface lies at y = 0, level with the grass.
  s.group(&land, "Land collider", {0.0f, -0.5f, 0.0f})
      .add<engine::BoxCollider>(glm::vec3(hi.x - lo.x, 1.0f, hi.y - lo.y));
  tile(s, ground, "Grass", d.ground_material, lo, hi, kGroundTile, 0.0f);
  if (d.has_water)
    tile(s, ground, "Water", "water", d.water_from, d.water_to, kGroundTile * 2.0f, -1.2f);

  engine::Entity& areas = s.group(&root, "Areas");
  for (const auto& a : d.areas)
    tile(s, areas, a.name, a.material, a.at - a.size * 0.5f, a.at + a.size * 0.5f, kAreaTile,
         0.01f);
  roads(s, root, d);

  engine::Entity& buildings = s.group(&root, "Buildings");
  for (const auto& b : d.buildings) building(s, buildings, b);
  engine::Entity& works = s.group(&root, "Works");
  for (const auto& t : d.tanks) tank(s, works, t);
  for (const auto& st : d.stacks) stack(s, works, st);
  // Unlike buildings, a box keeps its own centre height, so it may sit on top of something else.
  for (const auto& b : d.boxes) {
    if (b.solid)
      s.solid(&works, b.name, Primitive::box, b.material, b.at, b.size, b.yaw);
    else
      s.mesh(&works, b.name, Primitive::box, b.material, b.at, b.size, {0.0f, b.yaw, 0.0f});
  }

  engine::Entity& furniture = s.group(&root, "Street furniture");
  for (const auto& f : d.fences) fence(s, furniture, f);
  for (const auto& row : d.lamp_rows)
    for (glm::vec2 p : DistrictLayout::points_of(row)) street::lamp(s, furniture, p);
  // Counted across all rows, so the numbering does not start again with each row.
  int n = 0;
  for (const auto& row : d.tree_rows)
    for (glm::vec2 p : DistrictLayout::points_of(row)) street::tree(s, furniture, p, n++);
  for (glm::vec2 c : d.cones) cone(s, furniture, c);
  edges(s, root, d);
  return root;
}

}  // namespace scenes
