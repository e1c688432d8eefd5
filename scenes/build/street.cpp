/*
 * Builds street props and traffic vehicles out of primitives hung under an entity the caller
 * supplies, and holds the tables of vehicle kinds and paints. A glm::vec2 position lies on the
 * ground, its y being the world's z. name_sign puts up the posts and leaves the board to
 * name_plate, which gets its picture from StreetTextures. For traffic, a row of the kinds table
 * and a paint name go into vehicle_model, which hands back the wheel hubs for the caller to turn.
 */
#include "scenes/build/street.h"

#include <cmath>
#include <functional>

#include "engine/render/material.h"
#include "engine/render/primitive.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "scenes/build/materials.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street_textures.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

std::vector<glm::vec2> points_of(const StreetRow& r) {
  std::vector<glm::vec2> out;
  float length = glm::distance(r.from, r.to);
  // The small addition keeps rounding from losing the last point: 2.99999 would otherwise floor to
  // 2 instead of 3.
  int n = static_cast<int>(std::floor(length / r.every + 1e-4f));
  // When both ends coincide n is 0, and the single point is taken as it is to avoid dividing by a
  // zero length.
  for (int i = 0; i <= n; ++i)
    out.push_back(length > 0 ? r.from + (r.to - r.from) * (static_cast<float>(i) * r.every / length)
                             : r.from);
  return out;
}

namespace street {

void lamp(Shapes& s, Entity& parent, glm::vec2 at, bool solid) {
  // The centre is at half the height, which puts the foot of the pole on the ground.
  glm::vec3 pole{at.x, 3.5f, at.y}, size{0.25f, 7.0f, 0.25f};
  if (solid)
    s.solid(&parent, "Lamp post", Primitive::cylinder, "post", pole, size);
  else
    s.mesh(&parent, "Lamp post", Primitive::cylinder, "post", pole, size);
  s.mesh(&parent, "Lamp", Primitive::box, "lamp", {at.x, 7.05f, at.y}, {0.9f, 0.25f, 0.5f});
}

void tree(Shapes& s, Entity& parent, glm::vec2 at, int n, bool solid) {
  // For n from 0 up, the scale runs through 0.8, 0.9, 1.0, 1.1 and 1.2 and then repeats; n = 7
  // gives 1.0. Heights and centres are both multiplied by it, so the trunk stays on the ground and
  // the crown stays joined to it at any size.
  float grow = 0.8f + 0.1f * static_cast<float>(n % 5);
  glm::vec3 trunk{at.x, 1.5f * grow, at.y}, size{0.5f, 3.0f * grow, 0.5f};
  if (solid)
    s.solid(&parent, "Tree trunk", Primitive::cylinder, "bark", trunk, size);
  else
    s.mesh(&parent, "Tree trunk", Primitive::cylinder, "bark", trunk, size);
  s.mesh(&parent, "Tree crown", Primitive::cone, "leaves", {at.x, 5.0f * grow, at.y},
         {4.0f * grow, 6.0f * grow, 4.0f * grow});
}

void leafy_tree(Shapes& s, Entity& parent, glm::vec2 at, int n, bool solid) {
  // Four sizes, from 0.8 to 1.16, in steps of 0.12.
  float grow = 0.8f + 0.12f * static_cast<float>(n % 4);
  glm::vec3 trunk{at.x, 1.5f * grow, at.y}, size{0.5f, 3.0f * grow, 0.5f};
  if (solid)
    s.solid(&parent, "Tree trunk", Primitive::cylinder, "bark", trunk, size);
  else
    s.mesh(&parent, "Tree trunk", Primitive::cylinder, "bark", trunk, size);
  s.mesh(&parent, "Tree crown", Primitive::sphere, "leaves", {at.x, 4.6f * grow, at.y},
         glm::vec3(4.4f, 4.2f, 4.4f) * grow);
}

void name_plate(Shapes& s, Entity& parent, const std::string& text, glm::vec3 at, float yaw,
                float height, glm::vec3 ground, glm::vec3 ink, bool both_faces) {
  engine::TexturePtr face =
      StreetTextures::sign(text, glm::vec4(ground, 1.0f), glm::vec4(ink, 1.0f));
  // Follows the picture's proportions so that the letters are not stretched: a face 192 by 64
  // pixels on a plate 0.5 high comes out 1.5 wide.
  float width = height * static_cast<float>(face->width()) / static_cast<float>(face->height());
  Entity& g = s.group(&parent, "Sign " + text, at, yaw);
  // The back is 0.06 thick, so its front lies at 0.03 and the face at 0.04 stands just clear of
  // it. With the two at one depth they would flicker.
  s.mesh(&g, "Sign back", Primitive::box, "post", {0, 0, 0}, {width + 0.1f, height + 0.1f, 0.06f});
  auto m = paint("sign " + text, glm::vec4(1.0f), 0.2f);
  m->set_texture(face);
  // A plane stood up from the ground, its face towards the reader; the back
  // face is the same turned round.
  place_mesh(s.scene(), &g, "Sign face", Primitive::plane, m, {0, 0, 0.04f}, {width, 1.0f, height},
             {90, 0, 0});
  if (both_faces) {
    Entity& back = s.group(&g, "Sign back face", {0, 0, 0}, 180.0f);
    place_mesh(s.scene(), &back, "Sign face", Primitive::plane, m, {0, 0, 0.04f},
               {width, 1.0f, height}, {90, 0, 0});
  }
}

Entity& name_sign(Shapes& s, Entity& parent, const std::string& text, glm::vec2 at, float yaw,
                  float board_height, glm::vec3 ground, glm::vec3 ink) {
  // Fetched here for its proportions alone, which place the posts; name_plate asks for the same
  // text and works out the same width.
  engine::TexturePtr face =
      StreetTextures::sign(text, glm::vec4(ground, 1.0f), glm::vec4(ink, 1.0f));
  float width =
      board_height * static_cast<float>(face->width()) / static_cast<float>(face->height());
  Entity& g = s.group(&parent, "Sign board", {at.x, 0.0f, at.y}, yaw);
  // Keeps the board's lower edge 2.2 above the ground whatever its height. For a board 1 high, mid
  // is 2.7 and the posts are 3.2 tall, centred at 1.6, so they run from the ground to the board's
  // top edge.
  float mid = board_height * 0.5f + 2.2f;
  for (float x : {-width * 0.4f, width * 0.4f})
    s.mesh(&g, "Sign post", Primitive::box, "post", {x, mid * 0.5f + board_height * 0.25f, -0.1f},
           {0.15f, mid + board_height * 0.5f, 0.15f});
  name_plate(s, g, text, {0, mid, 0}, 0.0f, board_height, ground, ink, false);
  return g;
}

// The back rest is on the negative z side, so a sitter looks along +z before the yaw is applied.
void bench(Shapes& s, Entity& parent, glm::vec2 at, float yaw) {
  Entity& g = s.group(&parent, "Bench", {at.x, 0.0f, at.y}, yaw);
  s.mesh(&g, "Seat", Primitive::box, "wood", {0, 0.45f, 0}, {1.8f, 0.08f, 0.45f});
  s.mesh(&g, "Back", Primitive::box, "wood", {0, 0.8f, -0.22f}, {1.8f, 0.5f, 0.06f});
  for (float x : {-0.8f, 0.8f})
    s.mesh(&g, "Leg", Primitive::box, "post", {x, 0.22f, 0}, {0.08f, 0.44f, 0.4f});
}

}  // namespace street

const std::vector<VehicleKind>& vehicle_kinds() {
  // A kind needs at least two axles, since vehicle_model divides by one less than their number.
  static const std::vector<VehicleKind> kinds = {{"car", {1.9f, 0.8f, 4.4f}, 0.6f, 2, 1.0f},
                                                 {"van", {2.1f, 2.0f, 5.4f}, 0.0f, 2, 0.9f},
                                                 {"bus", {2.5f, 2.7f, 11.5f}, 0.0f, 3, 0.8f}};
  return kinds;
}

const VehicleKind& vehicle_kind(const std::string& name) {
  for (const VehicleKind& k : vehicle_kinds())
    if (name == k.name) return k;
  throw engine::Fault("no traffic vehicle of kind '" + name + "'");
}

const std::vector<std::string>& vehicle_paints() {
  static const std::vector<std::string> paints = {"container_blue",  "paint_white",  "tank_red",
                                                  "container_green", "crane_yellow", "steel_grey",
                                                  "container_orange"};
  return paints;
}

// The hash picks an index into the list, so different names can share a paint, and changing the
// length of the list repaints vehicles that already have one.
const std::string& vehicle_paint(const std::string& vehicle_name) {
  const auto& p = vehicle_paints();
  return p[std::hash<std::string>()(vehicle_name) % p.size()];
}

std::vector<Entity*> vehicle_model(Shapes& s, Entity& v, const VehicleKind& k,
                                   const std::string& paint) {
  constexpr float kWheel = 0.7f, kRide = 0.35f;
  // This comes to 0.7. The body is then centred so that its underside is at 0.5 for every kind;
  // the car's, 0.8 high, reaches from 0.5 to 1.3.
  float base = kRide + kWheel * 0.5f;
  s.mesh(&v, "Body", Primitive::box, paint, {0, base + k.size.y * 0.5f - 0.2f, 0}, k.size);
  // The cabin's underside meets the top of the body, at 1.3 for the car. A box body instead gets a
  // glass band 0.04 wider than itself, which shows 0.02 on either side.
  if (k.cabin > 0)
    s.mesh(&v, "Cabin", Primitive::box, "glass",
           {0, base + k.size.y + k.cabin * 0.5f - 0.2f, -0.3f},
           {k.size.x - 0.2f, k.cabin, k.size.z * 0.5f});
  else
    s.mesh(&v, "Windows", Primitive::box, "glass", {0, base + k.size.y * 0.7f, k.size.z * 0.05f},
           {k.size.x + 0.04f, k.size.y * 0.3f, k.size.z * 0.85f});
  s.mesh(&v, "Headlights", Primitive::box, "headlight", {0, base + 0.1f, k.size.z * 0.5f + 0.01f},
         {k.size.x * 0.8f, 0.15f, 0.04f});
  std::vector<Entity*> wheels;
  for (int a = 0; a < k.axles; ++a) {
    // Spreads the axles evenly from 0.36 of the length ahead of the middle to 0.36 behind it. The
    // bus, 11.5 long with three axles, gets 4.14, 0 and -4.14.
    float z = k.size.z * (0.36f - 0.72f * a / (k.axles - 1));
    for (float x : {-1.0f, 1.0f}) {
      // The spinner turns the hub; the tyre hangs from it turned on its side.
      Entity& hub = s.group(&v, "Wheel", {x * (k.size.x * 0.5f - 0.1f), kWheel * 0.5f, z});
      s.mesh(&hub, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, glm::vec3(kWheel));
      wheels.push_back(&hub);
    }
  }
  return wheels;
}

}  // namespace scenes
