// Where each road comes into a district, a board with the district's name;
// at the grid's junctions, plates naming the two roads.
#include <cmath>

#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/build/street_textures.h"
#include "scenes/city/city_blocks.h"

namespace scenes {

using engine::Entity;

namespace {

constexpr float kInside = 24.0f;  // how far into the district a board stands
// The painted faces and the signs built from them take their colours from these same constants, so
// a change here reaches both.
const glm::vec3 kDistrictGround{0.1f, 0.3f, 0.55f}, kDistrictInk{1.0f, 1.0f, 1.0f};
const glm::vec3 kStreetGround{0.12f, 0.4f, 0.22f}, kStreetInk{1.0f, 1.0f, 1.0f};

// The margin of 1 rejects a road that runs along the district's edge: for 0 to 300, a road at 150
// passes, while 0 and 300 do not.
bool between(float v, float lo, float hi) { return v > lo + 1.0f && v < hi - 1.0f; }

void district_boards(Shapes& s, Entity& g, const CityMap& m, const CityMap::District& d) {
  const float side = m.road_width * 0.5f + 3.0f;
  // Facing the traffic that comes in, on its right-hand side.
  for (float x : m.x_lines()) {
    if (!between(x, d.from.x, d.to.x)) continue;
    // District corners are 2D, so their y is the world's z. Traffic entering at the low end heads
    // towards +z with +x on its right, hence x + side; at the far end both the side and the yaw
    // turn round.
    street::name_sign(s, g, d.name, {x + side, d.from.y + kInside}, 180.0f, 1.6f, kDistrictGround,
                      kDistrictInk);
    street::name_sign(s, g, d.name, {x - side, d.to.y - kInside}, 0.0f, 1.6f, kDistrictGround,
                      kDistrictInk);
  }
  for (float z : m.z_lines()) {
    if (!between(z, d.from.y, d.to.y)) continue;
    street::name_sign(s, g, d.name, {d.from.x + kInside, z - side}, 270.0f, 1.6f, kDistrictGround,
                      kDistrictInk);
    street::name_sign(s, g, d.name, {d.to.x - kInside, z + side}, 90.0f, 1.6f, kDistrictGround,
                      kDistrictInk);
  }
}

}  // namespace

void paint_city_signs(const CityMap& m, const engine::FontFace& font) {
  auto face = [&](const std::string& text, glm::vec3 ground, glm::vec3 ink) {
    StreetTextures::sign(text, glm::vec4(ground, 1.0f), glm::vec4(ink, 1.0f), font);
  };
  for (const auto& d : m.districts) face(d.name, kDistrictGround, kDistrictInk);
  for (const auto& name : m.street_names) face(name, kStreetGround, kStreetInk);
  for (const auto& name : m.avenue_names) face(name, kStreetGround, kStreetInk);
}

void build_city_signs(Shapes& s, Entity& parent, const CityMap& m) {
  Entity& boards = s.group(&parent, "District signs");
  for (const auto& d : m.districts) district_boards(s, boards, m, d);
  Entity& plates = s.group(&parent, "Street signs");
  // Stands 1 further out on both axes than the signal posts, which are at half the width plus 1.5,
  // so the two do not share a spot at a lit junction.
  const float corner = m.road_width * 0.5f + 2.5f;
  for (size_t i = 0; i < m.avenues.size(); ++i)
    for (size_t j = 0; j < m.streets.size(); ++j) {
      glm::vec2 at{m.avenues[i] + corner, m.streets[j] + corner};
      Entity& post = s.group(&plates, "Street sign", {at.x, 0.0f, at.y});
      s.mesh(&post, "Sign post", engine::Primitive::cylinder, "post", {0, 1.6f, 0},
             {0.12f, 3.2f, 0.12f});
      // streets[j] is a z position, so that road runs along x and its plate takes yaw 0; the
      // avenue's plate hangs 0.5 lower, turned by 90. Names share the roads' indices, so each name
      // list must be at least as long as its road list.
      street::name_plate(s, post, m.street_names[j], {0, 2.9f, 0}, 0.0f, 0.45f, kStreetGround,
                         kStreetInk, true);
      street::name_plate(s, post, m.avenue_names[i], {0, 2.4f, 0}, 90.0f, 0.45f, kStreetGround,
                         kStreetInk, true);
    }
}

}  // namespace scenes
