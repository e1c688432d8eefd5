/*
 * Builds a trailer's load from plain meshes, chosen by name from one table that pairs each name
 * with a builder function. build() finds the row, makes a group under the trailer, lets the
 * function fill it and hides the result; names() lists the same rows. The builders place their
 * parts in the trailer's space with heights counted from kDeck, so moving the deck moves every
 * load with it.
 */
#include "scenes/build/cargo_builder.h"

#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Primitive;
// The 4.3 limit on height leaves 2.7 above the deck. The container, 2.6 high, reaches 4.2.
constexpr float kDeck = 1.6f;  // top of the trailer's deck, in its space

// Even rows are two crates high and odd rows one, which gives 2 + 1 + 2 + 1 tiers on each side, 12
// crates in all. Rows are 3.0 apart and crates 2.6 long, leaving gaps of 0.4.
void crates(Shapes& s, engine::Entity& g) {
  for (int row = 0; row < 4; ++row)
    for (int side = 0; side < 2; ++side)
      for (int tier = 0; tier < (row % 2 ? 1 : 2); ++tier)
        s.mesh(&g, "Crate", Primitive::box, tier % 2 ? "wood" : "hay",
               {side ? 0.6f : -0.6f, kDeck + 0.55f + tier * 1.1f, -4.5f + row * 3.0f},
               {1.18f, 1.05f, 2.6f});
}

void container(Shapes& s, engine::Entity& g) {
  s.mesh(&g, "Container", Primitive::box, "container_red", {0, kDeck + 1.3f, 0},
         {2.45f, 2.6f, 11.6f});
  // The container ends at 5.8, so the door panels stand just outside it and are not hidden in its
  // end faces.
  for (float z : {-5.85f, 5.85f})
    s.mesh(&g, "Doors", Primitive::box, "container_grey", {0, kDeck + 1.3f, z},
           {2.3f, 2.4f, 0.05f});
}

void fuel_tank(Shapes& s, engine::Entity& g) {
  // A cylinder's length is its Y scale, and the 90 degree turn about X lays it along the trailer.
  // The flattened spheres below are centred on its ends at -5.5 and 5.5.
  s.mesh(&g, "Tank", Primitive::cylinder, "tank_white", {0, kDeck + 1.25f, 0}, {2.4f, 11.0f, 2.4f},
         {90, 0, 0});
  for (float z : {-5.5f, 5.5f})
    s.mesh(&g, "Cap", Primitive::sphere, "chrome", {0, kDeck + 1.25f, z}, {2.4f, 2.4f, 0.8f});
  s.mesh(&g, "Walkway", Primitive::box, "post", {0, kDeck + 2.5f, 0}, {0.8f, 0.1f, 9.0f});
  // Slightly wider than the tank (2.45 against 2.4), so the stripe shows on both sides at mid
  // height.
  s.mesh(&g, "Stripe", Primitive::box, "tank_red", {0, kDeck + 1.25f, 0}, {2.45f, 0.3f, 10.0f});
}

void logs(Shapes& s, engine::Entity& g) {
  for (int tier = 0; tier < 3; ++tier)
    for (int i = 0; i < 4 - tier; ++i) {
      // Each tier has one log fewer and shifts by half the 0.7 spacing, so logs rest in the
      // hollows below: tier 0 starts at -1.05, tier 1 at -0.7, tier 2 at -0.35. For the same
      // reason tiers rise by 0.6, less than a log's 0.7 thickness.
      float x = -1.05f + 0.7f * i + 0.35f * tier;
      s.mesh(&g, "Log", Primitive::cylinder, "bark", {x, kDeck + 0.35f + tier * 0.6f, 0},
             {0.7f, 11.5f, 0.7f}, {90, 0, 0});
    }
  for (float z : {-4.0f, 0.0f, 4.0f})
    for (float x : {-1.2f, 1.2f})
      s.mesh(&g, "Stake", Primitive::box, "post", {x, kDeck + 1.0f, z}, {0.12f, 2.0f, 0.12f});
}

void steel_coils(Shapes& s, engine::Entity& g) {
  for (int i = 0; i < 4; ++i) {
    float z = -4.2f + i * 2.8f;
    // Turned about Z, not X, so the coil's axis lies across the trailer. Its radius of 0.85 equals
    // its height above the deck, so it touches the deck.
    s.mesh(&g, "Coil", Primitive::cylinder, "steel_coil", {0, kDeck + 0.85f, z}, {1.7f, 1.4f, 1.7f},
           {0, 0, 90});
    s.mesh(&g, "Cradle", Primitive::box, "wood", {0, kDeck + 0.15f, z}, {1.4f, 0.3f, 1.6f});
  }
}

void hay_bales(Shapes& s, engine::Entity& g) {
  for (int row = 0; row < 4; ++row)
    for (int side = 0; side < 2; ++side)
      for (int tier = 0; tier < 2; ++tier)
        s.mesh(&g, "Bale", Primitive::box, "hay",
               {side ? 0.62f : -0.62f, kDeck + 0.6f + tier * 1.2f, -4.5f + row * 3.0f},
               {1.2f, 1.15f, 2.8f});
}

// The 0.9 step between tiers against a block height of 0.85 leaves a thin seam that keeps the
// blocks distinct.
void concrete_blocks(Shapes& s, engine::Entity& g) {
  for (int row = 0; row < 5; ++row)
    for (int tier = 0; tier < 2; ++tier)
      s.mesh(&g, "Block", Primitive::box, "concrete_raw",
             {0, kDeck + 0.45f + tier * 0.9f, -4.8f + row * 2.4f}, {2.2f, 0.85f, 2.0f});
}

// Stacked like the logs, in tiers of 3, 2 and 1, each shifted by half the 0.75 spacing.
void pipes(Shapes& s, engine::Entity& g) {
  for (int tier = 0; tier < 3; ++tier)
    for (int i = 0; i < 3 - tier; ++i)
      s.mesh(&g, "Pipe", Primitive::cylinder, "pipe_black",
             {-0.75f + 0.75f * i + 0.375f * tier, kDeck + 0.38f + tier * 0.66f, 0},
             {0.75f, 11.8f, 0.75f}, {90, 0, 0});
}

void digger(Shapes& s, engine::Entity& g) {
  for (float x : {-0.85f, 0.85f})
    s.mesh(&g, "Track", Primitive::box, "rubber", {x, kDeck + 0.4f, -1.0f}, {0.6f, 0.8f, 4.0f});
  s.mesh(&g, "Body", Primitive::box, "crane_yellow", {0, kDeck + 1.3f, -1.0f}, {2.3f, 1.0f, 3.0f});
  s.mesh(&g, "Cab", Primitive::box, "crane_yellow", {-0.5f, kDeck + 2.2f, -0.3f},
         {1.0f, 0.9f, 1.2f});
  s.mesh(&g, "Window", Primitive::box, "glass", {-0.5f, kDeck + 2.25f, 0.31f}, {0.9f, 0.6f, 0.02f});
  // The negative turn about X raises the +Z end, so the boom slopes up from the body and ends
  // above the bucket.
  s.mesh(&g, "Boom", Primitive::box, "crane_yellow", {0.4f, kDeck + 2.0f, 2.2f}, {0.4f, 0.4f, 3.8f},
         {-15, 0, 0});
  s.mesh(&g, "Bucket", Primitive::box, "post", {0.4f, kDeck + 0.7f, 4.3f}, {1.2f, 0.8f, 0.8f});
}

void boat(Shapes& s, engine::Entity& g) {
  s.mesh(&g, "Cradle", Primitive::box, "wood", {0, kDeck + 0.2f, 0}, {1.8f, 0.4f, 9.0f});
  s.mesh(&g, "Hull", Primitive::box, "boat_white", {0, kDeck + 1.1f, -0.8f}, {2.4f, 1.4f, 8.0f});
  // The turn about X points the cone forward. Its Z scale of 1.4 then becomes its height and
  // matches the hull's.
  s.mesh(&g, "Bow", Primitive::cone, "boat_white", {0, kDeck + 1.1f, 4.6f}, {2.4f, 2.4f, 1.4f},
         {90, 0, 0});
  s.mesh(&g, "Stripe", Primitive::box, "container_blue", {0, kDeck + 1.3f, -0.8f},
         {2.45f, 0.25f, 8.0f});
  s.mesh(&g, "Cabin", Primitive::box, "boat_white", {0, kDeck + 2.15f, -1.5f}, {1.8f, 0.9f, 3.0f});
  s.mesh(&g, "Windows", Primitive::box, "glass", {0, kDeck + 2.2f, 0.0f}, {1.7f, 0.5f, 0.05f});
}

struct Load {
  const char* name;
  void (*build)(Shapes&, engine::Entity&);
};

// A new load needs only its function and a row here; the row order is the order names() returns.
constexpr Load kLoads[] = {{"crates", crates},
                           {"container_red", container},
                           {"fuel_tank", fuel_tank},
                           {"logs", logs},
                           {"steel_coils", steel_coils},
                           {"hay_bales", hay_bales},
                           {"concrete_blocks", concrete_blocks},
                           {"pipes", pipes},
                           {"digger", digger},
                           {"boat", boat}};

// "steel_coils" gives "CargoSteelCoils": one word, for play scripts.
std::string entity_name(const std::string& load) {
  std::string out = "Cargo";
  bool up = true;
  for (char c : load) {
    if (c == '_') {
      up = true;
      continue;
    }
    // This arithmetic holds only for lower-case letters ('s' becomes 'S'), so each word of a
    // load's name must begin with one.
    out += up ? static_cast<char>(c - 'a' + 'A') : c;
    up = false;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& CargoBuilder::names() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (const Load& l : kLoads) out.push_back(l.name);
    return out;
  }();
  return list;
}

engine::Entity& CargoBuilder::build(Shapes& s, engine::Entity& trailer, const std::string& name) {
  for (const Load& l : kLoads)
    if (name == l.name) {
      engine::Entity& g = s.group(&trailer, entity_name(name));
      l.build(s, g);
      g.set_shown(false);
      return g;
    }
  // Reached before any entity has been made, so an unknown name leaves the trailer as it was.
  throw engine::Fault("no load named '" + name + "'");
}

}  // namespace scenes
