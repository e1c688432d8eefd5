/*
 * Turns the gaps between neighbouring road lines into blocks, paves each one, and lets the style
 * of the district holding its centre pick the function that fills it. A BlockKit goes along with
 * the blocks, carrying the rectangles to keep clear and a random source that depends only on the
 * map's seed, the block and a slot number, so a draw repeats from run to run. The landmarks and
 * signs follow once the blocks are done.
 */
#include <cmath>

#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_blocks.h"
#include "scenes/city/city_map_builder.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

namespace {

constexpr float kSiteReach = 40.0f;      // what a site keeps clear around it, each way
constexpr float kLandmarkReach = 48.0f;  // and a landmark
constexpr float kRailReach = 14.0f;

}  // namespace

// Gathers the keepouts once, before any block is filled; free() then tests against this list
// alone. Lots use their own size, while sites and landmarks get a fixed square round their point.
BlockKit::BlockKit(Shapes& shapes, Entity& g, const CityMap& m) : s(shapes), group(g), map(m) {
  for (const auto& lot : m.lots)
    keep_.push_back({lot.at - lot.size * 0.5f, lot.at + lot.size * 0.5f});
  for (const auto& site : m.sites)
    keep_.push_back({site.spot.at - glm::vec2(kSiteReach), site.spot.at + glm::vec2(kSiteReach)});
  for (const auto& d : m.districts)
    keep_.push_back(
        {d.landmark_at - glm::vec2(kLandmarkReach), d.landmark_at + glm::vec2(kLandmarkReach)});
  // The strip runs 10000 units each way in x, so in effect z alone decides whether something
  // stands on the railway.
  keep_.push_back({{-1e4f, m.rail_z - kRailReach}, {1e4f, m.rail_z + kRailReach}});
}

bool BlockKit::free(glm::vec2 lo, glm::vec2 hi) const {
  // The comparisons are strict: rectangles that merely share an edge do not clash.
  for (const Keepout& k : keep_)
    if (lo.x < k.hi.x && hi.x > k.lo.x && lo.y < k.hi.y && hi.y > k.lo.y) return false;
  return true;
}

// Returns 0 to 1, both ends included. The same slot in the same block repeats its number, so
// choices meant to differ need different slots.
float BlockKit::rand(const CityBlock& b, int slot) const {
  uint32_t h = static_cast<uint32_t>(map.building_seed) * 2654435761u ^
               static_cast<uint32_t>(b.ix + 1000) * 40503u ^
               static_cast<uint32_t>(b.iz + 1000) * 2246822519u ^
               static_cast<uint32_t>(slot) * 3266489917u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

const char* BlockKit::pick(const CityBlock& b, int slot,
                           std::initializer_list<const char*> of) const {
  // A draw of exactly 1 from five names gives index 5, which the remainder brings back to 0. The
  // list must hold at least one name.
  size_t i = static_cast<size_t>(rand(b, slot) * static_cast<float>(of.size())) % of.size();
  return *(of.begin() + i);
}

Entity& block_building(BlockKit& k, const std::string& name, glm::vec2 c, glm::vec3 size, float yaw,
                       const std::string& walls, const std::string& roof) {
  Entity& g = k.s.group(&k.group, name, {c.x, 0.0f, c.y}, yaw);
  k.s.solid(&g, "Walls", Primitive::box, walls, {0, size.y * 0.5f, 0}, size);
  if (!roof.empty())
    k.s.mesh(&g, "Roof", Primitive::box, roof, {0, size.y + 0.2f, 0},
             {size.x + 0.4f, 0.4f, size.z + 0.4f});
  return g;
}

void pitched_roof(BlockKit& k, Entity& house, float w, float d, float h, const std::string& tiles,
                  const std::string& walls) {
  // The slabs lie at 45 degrees, so each is half the depth times the root of two, plus 0.5 of
  // overhang: for d = 10 that is 7.57, with the ridge 5 above the walls.
  const float slab = d * 0.5f * 1.41421f + 0.5f;
  for (float side : {-1.0f, 1.0f})
    k.s.mesh(&house, "Roof", Primitive::box, tiles, {0, h + d * 0.25f, side * d * 0.25f},
             {w + 0.6f, 0.25f, slab}, {side * 45.0f, 0, 0});
  // A square turned on its edge: its upper half is the gable under the slabs.
  k.s.mesh(&house, "Gable", Primitive::box, walls, {0, h, 0}, {w - 0.05f, d * 0.7071f, d * 0.7071f},
           {45.0f, 0, 0});
}

void container_stack(BlockKit& k, Entity& parent, glm::vec2 c, int tiers, int slot,
                     const CityBlock& b) {
  constexpr float kTier = 2.6f, kLength = 24.4f, kWidth = 2.44f;
  for (int t = 0; t < tiers; ++t) {
    // Seven slots are set aside per stack, so stacks with different slot numbers share no draw as
    // long as they have at most seven tiers.
    const char* paint =
        k.pick(b, slot * 7 + t, {"box_red", "box_blue", "box_green", "box_orange", "box_grey"});
    glm::vec3 at{c.x, kTier * (static_cast<float>(t) + 0.5f), c.y};
    glm::vec3 size{kWidth, kTier - 0.05f, kLength};
    k.s.mesh(&parent, "Containers", Primitive::box, paint, at, size);
  }
}

void siding(BlockKit& k, Entity& parent, float x0, float x1, float z) {
  float len = x1 - x0, mid = (x0 + x1) * 0.5f;
  k.s.paint(&parent, "Siding ballast", "concrete_raw", {mid, z}, {len, 4.0f}, 0.0f, 0.015f);
  for (float off : {-0.75f, 0.75f})
    k.s.mesh(&parent, "Siding rail", Primitive::box, "steel_grey", {mid, 0.06f, z + off},
             {len, 0.12f, 0.12f});
}

void build_city_districts(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Buildings");
  BlockKit kit(s, g, m);
  std::vector<float> xs = m.x_lines(), zs = m.z_lines();
  const float inset = m.road_width * 0.5f + m.sidewalk;
  for (size_t ix = 0; ix + 1 < xs.size(); ++ix)
    for (size_t iz = 0; iz + 1 < zs.size(); ++iz) {
      CityBlock b;
      b.lo = {xs[ix] + inset, zs[iz] + inset};
      // With a 14 wide road and an 8 wide sidewalk the inset is 15 from each road line.
      b.hi = {xs[ix + 1] - inset, zs[iz + 1] - inset};
      b.ix = static_cast<int>(ix);
      b.iz = static_cast<int>(iz);
      b.district = m.district_at(b.centre());
      // The pavement covers the sidewalks too, stopping 0.5 short of the road's edge. It comes
      // before the district test, so a block outside every district is still paved.
      s.paint(&g, "Pavement", "concrete", b.centre(), b.size() + glm::vec2(m.sidewalk * 2 - 1),
              0.0f, 0.01f);
      if (!b.district) continue;
      const std::string& style = b.district->style;
      if (style == "downtown") downtown_block(kit, b);
      if (style == "market") market_block(kit, b);
      if (style == "houses") houses_block(kit, b);
      if (style == "harbour") harbour_block(kit, b);
      if (style == "industry") industry_block(kit, b);
      if (style == "yards") yards_block(kit, b);
      if (style == "park") park_block(kit, b);
    }
  Entity& marks = s.group(&root, "Landmarks");
  for (const auto& d : m.districts) build_landmark(s, marks, d);
  build_city_signs(s, root, m);
}

}  // namespace scenes
