// The working blocks: the harbour's container yard and warehouses, the
// ironworks' halls, chimneys and rail depot, the north yards' logistics sheds
// and sidings, and the park.
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/city/city_blocks.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

namespace {

// The block's rectangle shrunk by `by` each way.
glm::vec2 inner_lo(const CityBlock& b, float by) { return b.lo + glm::vec2(by); }
glm::vec2 inner_hi(const CityBlock& b, float by) { return b.hi - glm::vec2(by); }

// Does the block reach across the rail line?
bool on_rail(BlockKit& k, const CityBlock& b) {
  return b.lo.y - 20.0f < k.map.rail_z && b.hi.y + 20.0f > k.map.rail_z;
}

// Sidings north of the main line across the block, with wagons standing on them.
void rail_sidings(BlockKit& k, const CityBlock& b, bool shed) {
  Entity& g = k.s.group(&k.group, "Sidings");
  float x0 = b.lo.x + 2.0f, x1 = b.hi.x - 2.0f;
  int slot = 0;
  for (float dz : {7.0f, 11.5f}) {
    float z = k.map.rail_z + dz;
    siding(k, g, x0, x1, z);
    for (float x = x0 + 8.0f; x < x1 - 8.0f; x += 15.0f, ++slot)
      if (k.rand(b, 200 + slot) > 0.45f)
        k.s.mesh(&g, "Wagon", Primitive::box,
                 k.pick(b, 230 + slot, {"box_red", "box_blue", "shed_rust", "container_grey"}),
                 {x, 2.0f, z}, {13.0f, 2.8f, 2.8f});
  }
  if (shed) {
    // The engine shed over both tracks, open at its ends.
    float mid = (x0 + x1) * 0.5f, len = (x1 - x0) * 0.45f, z = k.map.rail_z + 9.25f;
    Entity& s = k.s.group(&g, "Engine shed", {mid, 0.0f, z});
    for (float dz : {-4.6f, 4.6f})
      k.s.mesh(&s, "Shed wall", Primitive::box, "bricks", {0, 4.0f, dz}, {len, 8.0f, 0.5f});
    k.s.mesh(&s, "Shed roof", Primitive::box, "roof_dark", {0, 8.3f, 0}, {len + 1.0f, 0.5f, 10.4f});
    k.s.mesh(&s, "Locomotive", Primitive::box, "tank_red", {-len * 0.2f, 2.2f, 2.25f},
             {15.0f, 3.2f, 3.0f});
  }
}

}  // namespace

void harbour_block(BlockKit& k, const CityBlock& b) {
  k.s.paint(&k.group, "Yard", "asphalt", b.centre(), b.size(), 0.0f, 0.012f);
  if (k.rand(b, 0) < 0.3f) {
    // A warehouse with roller doors along its long face.
    glm::vec2 foot = b.size() - glm::vec2(16.0f, 40.0f);
    glm::vec2 c = b.centre();
    if (k.free_at(c, foot)) {
      Entity& g =
          block_building(k, "Warehouse", c, {foot.x, 12.0f, foot.y}, 0.0f,
                         k.pick(b, 1, {"shed_blue", "shed_grey", "shed_white"}), "roof_light");
      for (float x = -foot.x * 0.5f + 8.0f; x < foot.x * 0.5f - 4.0f; x += 12.0f)
        k.s.mesh(&g, "Roller door", Primitive::box, "door_dark", {x, 2.6f, -foot.y * 0.5f - 0.05f},
                 {6.0f, 5.2f, 0.1f});
      return;
    }
  }
  // Rows of containers along z, in pairs with a lane for the straddle carriers
  // between. One wall round them all stops the truck, or where a lot or a site
  // lies among them, a wall round each row.
  int slot = 0;
  glm::vec2 lo = inner_lo(b, 6.0f), hi = inner_hi(b, 6.0f);
  std::vector<glm::vec2> rows;
  for (float x = lo.x + 1.5f; x < hi.x - 1.5f; x += 7.0f)
    for (float z = lo.y + 12.5f; z < hi.y - 12.0f; z += 30.0f, ++slot) {
      if (!k.free_at({x, z}, {3.0f, 25.0f})) continue;
      int tiers = 1 + static_cast<int>(k.rand(b, 100 + slot) * 3.99f);
      container_stack(k, k.group, {x, z}, tiers, slot, b);
      rows.push_back({x, z});
    }
  const glm::vec2 half{1.3f, 12.3f};
  glm::vec2 all_lo(1e9f), all_hi(-1e9f);
  for (glm::vec2 r : rows) {
    all_lo = glm::min(all_lo, r - half);
    all_hi = glm::max(all_hi, r + half);
  }
  auto wall = [&](glm::vec2 from, glm::vec2 to) {
    glm::vec2 c = (from + to) * 0.5f;
    Entity& w = k.s.group(&k.group, "Container wall", {c.x, 0.0f, c.y});
    w.add<engine::BoxCollider>(glm::vec3(to.x - from.x, 2.0f, to.y - from.y),
                               glm::vec3(0, Shapes::kSolidFloor + 1.0f, 0));
  };
  if (!rows.empty() && k.free(all_lo, all_hi))
    wall(all_lo, all_hi);
  else
    for (glm::vec2 r : rows) wall(r - half, r + half);
  if (on_rail(k, b)) rail_sidings(k, b, false);
}

void industry_block(BlockKit& k, const CityBlock& b) {
  k.s.paint(&k.group, "Yard", "concrete_raw", b.centre(), b.size(), 0.0f, 0.012f);
  if (on_rail(k, b)) {
    rail_sidings(k, b, k.rand(b, 0) > 0.3f);
    return;
  }
  // Two halls, one behind the other, with a chimney or tanks beside them.
  glm::vec2 size = b.size();
  for (int h = 0; h < 2; ++h) {
    glm::vec2 foot{size.x * 0.62f, size.y * 0.34f};
    glm::vec2 c{b.lo.x + foot.x * 0.5f + 4.0f, b.lo.y + size.y * (h ? 0.75f : 0.25f)};
    if (!k.free_at(c, foot)) continue;
    float height = 14.0f + 8.0f * k.rand(b, h);
    const char* walls = k.pick(b, h + 3, {"shed_rust", "shed_grey", "bricks"});
    Entity& g = block_building(k, "Hall", c, {foot.x, height, foot.y}, 0.0f, walls, "");
    pitched_roof(k, g, foot.x, foot.y, height, "roof_dark", walls);
    glm::vec2 side{b.hi.x - (size.x - foot.x - 4.0f) * 0.5f, c.y};
    if (k.rand(b, h + 7) > 0.5f) {
      for (int t = 0; t < 6; ++t)
        k.s.mesh(&g, "Chimney", Primitive::cylinder, t % 2 ? "paint_white" : "stripe_red",
                 {side.x - c.x, 4.0f + 8.0f * t, 0}, {3.0f, 8.0f, 3.0f});
    } else {
      for (float dz : {-8.0f, 8.0f})
        k.s.solid(&g, "Tank", Primitive::cylinder, "tank_white", {side.x - c.x, 6.0f, dz},
                  {10.0f, 12.0f, 10.0f});
    }
  }
}

void yards_block(BlockKit& k, const CityBlock& b) {
  k.s.paint(&k.group, "Yard", "asphalt", b.centre(), b.size(), 0.0f, 0.012f);
  if (on_rail(k, b)) {
    rail_sidings(k, b, false);
    return;
  }
  glm::vec2 foot{b.size().x - 14.0f, b.size().y * 0.45f};
  glm::vec2 c{b.centre().x, b.hi.y - foot.y * 0.5f - 4.0f};
  if (k.free_at(c, foot)) {
    Entity& g =
        block_building(k, "Logistics shed", c, {foot.x, 11.0f, foot.y}, 0.0f,
                       k.pick(b, 1, {"shed_white", "shed_blue", "shed_grey"}), "roof_light");
    // Loading docks along the yard side, a trailer backed on to some.
    int slot = 0;
    for (float x = -foot.x * 0.5f + 6.0f; x < foot.x * 0.5f - 4.0f; x += 8.0f, ++slot) {
      k.s.mesh(&g, "Dock door", Primitive::box, "door_dark", {x, 2.6f, -foot.y * 0.5f - 0.05f},
               {4.0f, 4.2f, 0.1f});
      if (k.rand(b, 40 + slot) > 0.55f)
        k.s.mesh(&g, "Parked trailer", Primitive::box,
                 k.pick(b, 60 + slot, {"paint_white", "container_blue", "box_red"}),
                 {x, 2.2f, -foot.y * 0.5f - 7.5f}, {2.5f, 3.4f, 13.6f});
    }
  }
}

void park_block(BlockKit& k, const CityBlock& b) {
  Entity& g = k.s.group(&k.group, "Park");
  glm::vec2 c = b.centre(), size = b.size();
  k.s.paint(&g, "Lawn", "garden", c, size, 0.0f, 0.012f);
  // Gravel paths across it, benches by them, a pond in some.
  k.s.paint(&g, "Path", "gravel", c, {size.x, 3.0f}, 0.0f, 0.013f);
  k.s.paint(&g, "Path", "gravel", c, {3.0f, size.y}, 0.0f, 0.014f);
  for (float d : {-20.0f, 20.0f}) {
    street::bench(k.s, g, c + glm::vec2(d, 3.0f), 0.0f);
    street::bench(k.s, g, c + glm::vec2(3.0f, d), 90.0f);
  }
  bool pond = k.rand(b, 0) > 0.5f && k.free_at(c + size * 0.25f, size * 0.4f);
  glm::vec2 pond_at = c + size * 0.25f;
  float pond_r = std::min(size.x, size.y) * 0.17f;
  if (pond) {
    k.s.mesh(&g, "Pond rim", Primitive::cylinder, "concrete", {pond_at.x, 0.08f, pond_at.y},
             {pond_r * 2 + 1.2f, 0.16f, pond_r * 2 + 1.2f});
    k.s.mesh(&g, "Pond", Primitive::cylinder, "water", {pond_at.x, 0.12f, pond_at.y},
             {pond_r * 2, 0.16f, pond_r * 2});
  }
  int n = 0;
  for (float x = b.lo.x + 6.0f; x < b.hi.x - 4.0f; x += 14.0f)
    for (float z = b.lo.y + 6.0f; z < b.hi.y - 4.0f; z += 14.0f, ++n) {
      glm::vec2 p{x + 5.0f * (k.rand(b, 300 + n) - 0.5f), z + 5.0f * (k.rand(b, 400 + n) - 0.5f)};
      if (std::fabs(p.x - c.x) < 4.0f || std::fabs(p.y - c.y) < 4.0f) continue;  // the paths
      if (pond && glm::distance(p, pond_at) < pond_r + 3.0f) continue;
      if (!k.free_at(p, {2.0f, 2.0f}) || k.rand(b, 500 + n) < 0.25f) continue;
      if (n % 3 == 0)
        street::tree(k.s, g, p, n, false);
      else
        street::leafy_tree(k.s, g, p, n, false);
    }
}

}  // namespace scenes
