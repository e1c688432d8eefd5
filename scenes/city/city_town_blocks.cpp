// The town's blocks: downtown towers over shop fronts, the market's terraces
// and its square, the houses of the residential quarter.
#include <cmath>
#include <functional>

#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/city/city_blocks.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

namespace {

// A side of a block: its outward normal, the way along it, where it starts and how long it is.
struct Side {
  glm::vec2 out, along, start;
  float length;
  float yaw() const { return glm::degrees(std::atan2(out.x, out.y)); }
};

// The block's four sides; the east and west ones stop `corner` short of each
// end, so the rows along them do not run into the corners' buildings.
std::vector<Side> sides(const CityBlock& b, float corner) {
  glm::vec2 lo = b.lo, hi = b.hi;
  return {{{0, -1}, {1, 0}, lo, hi.x - lo.x},
          {{0, 1}, {1, 0}, {lo.x, hi.y}, hi.x - lo.x},
          {{-1, 0}, {0, 1}, {lo.x, lo.y + corner}, hi.y - lo.y - 2 * corner},
          {{1, 0}, {0, 1}, {hi.x, lo.y + corner}, hi.y - lo.y - 2 * corner}};
}

// Along each side, buildings `width` wide and `depth` deep set back `back`
// from the pavement: fn(centre, yaw, slot) for each that finds its ground free.
void around(BlockKit& k, const CityBlock& b, float width, float depth, float back,
            const std::function<void(glm::vec2, float, glm::vec2, int)>& fn) {
  int slot = 0;
  for (const Side& side : sides(b, depth + back)) {
    int n = std::max(1, static_cast<int>(side.length / width));
    float w = side.length / static_cast<float>(n);
    for (int i = 0; i < n; ++i, ++slot) {
      glm::vec2 c = side.start + side.along * (w * (static_cast<float>(i) + 0.5f)) -
                    side.out * (back + depth * 0.5f);
      glm::vec2 half = glm::abs(side.along) * (w * 0.5f) + glm::abs(side.out) * (depth * 0.5f);
      if (k.free(c - half, c + half)) fn(c, side.yaw(), {w, depth}, slot);
    }
  }
}

// A shop front on the ground floor of a building `size` across, facing +z.
void shop_front(BlockKit& k, Entity& g, glm::vec2 size, const CityBlock& b, int slot) {
  const char* shop = k.pick(b, slot + 50, {"shop_red", "shop_blue", "shop_green", "shop_yellow"});
  k.s.mesh(&g, "Shop front", Primitive::box, shop, {0, 2.4f, 0},
           {size.x + 0.3f, 4.8f, size.y + 0.3f});
  if (k.rand(b, slot + 60) > 0.4f) {
    const char* awning = k.pick(b, slot + 70, {"awning_red", "awning_green", "awning_blue"});
    k.s.mesh(&g, "Awning", Primitive::box, awning, {0, 3.6f, size.y * 0.5f + 1.1f},
             {size.x * 0.9f, 0.12f, 2.4f}, {20.0f, 0, 0});
  }
}

}  // namespace

void downtown_block(BlockKit& k, const CityBlock& b) {
  glm::vec2 size = b.size();
  int nx = std::max(1, static_cast<int>(std::round(size.x / 60.0f)));
  int nz = std::max(1, static_cast<int>(std::round(size.y / 60.0f)));
  glm::vec2 cell = size / glm::vec2(nx, nz);
  constexpr float kStorey = 36.0f;  // twelve floors of the office front
  for (int a = 0; a < nx; ++a)
    for (int c = 0; c < nz; ++c) {
      int slot = a * 5 + c;
      glm::vec2 at = b.lo + cell * glm::vec2(a + 0.5f, c + 0.5f);
      glm::vec2 foot = cell * (0.62f + 0.2f * k.rand(b, slot));
      if (!k.free_at(at, foot)) continue;
      const char* walls = k.pick(b, slot + 10, {"office_blue", "office_green", "office_gold"});
      int tiers = 1 + static_cast<int>(k.rand(b, slot + 20) * 2.99f);
      Entity& g = block_building(k, "Tower", at, {foot.x, kStorey, foot.y}, 0.0f, walls, "");
      glm::vec2 f = foot;
      for (int t = 1; t < tiers; ++t) {
        f *= 0.8f;
        k.s.mesh(&g, "Tower tier", Primitive::box, walls, {0, kStorey * (t + 0.5f), 0},
                 {f.x, kStorey, f.y});
      }
      float top = kStorey * tiers;
      k.s.mesh(&g, "Roof", Primitive::box, "roof_dark", {0, top + 0.2f, 0},
               {f.x + 0.4f, 0.4f, f.y + 0.4f});
      k.s.mesh(&g, "Plant room", Primitive::box, "concrete", {f.x * 0.15f, top + 2.0f, 0},
               {f.x * 0.4f, 3.6f, f.y * 0.35f});
      shop_front(k, g, foot, b, slot);
    }
}

void market_block(BlockKit& k, const CityBlock& b) {
  if (b.district && glm::all(glm::greaterThanEqual(b.district->landmark_at, b.lo)) &&
      glm::all(glm::lessThanEqual(b.district->landmark_at, b.hi))) {
    // The square itself: paving, rows of stalls round the clock tower, benches.
    Entity& sq = k.s.group(&k.group, "Market square");
    k.s.paint(&sq, "Square paving", "gravel", b.centre(), b.size(), 0.0f, 0.012f);
    int slot = 0;
    for (float x = b.lo.x + 8.0f; x < b.hi.x - 6.0f; x += 12.0f)
      for (float z : {b.lo.y + 10.0f, b.lo.y + 22.0f, b.hi.y - 22.0f, b.hi.y - 10.0f}) {
        ++slot;
        const char* roof = k.pick(b, slot, {"awning_red", "awning_green", "awning_blue"});
        Entity& stall =
            k.s.group(&sq, "Market stall", {x, 0.0f, z}, z < b.centre().y ? 0.0f : 180.0f);
        k.s.mesh(&stall, "Counter", Primitive::box, "wood", {0, 0.5f, 0}, {4.0f, 1.0f, 1.6f});
        k.s.mesh(&stall, "Goods", Primitive::box,
                 k.pick(b, slot + 9, {"hay", "tank_red", "cabin_green"}), {0, 1.15f, 0},
                 {3.6f, 0.3f, 1.2f});
        k.s.mesh(&stall, "Stall roof", Primitive::box, roof, {0, 2.6f, -0.2f}, {4.4f, 0.1f, 2.6f},
                 {-12.0f, 0, 0});
      }
    for (float x : {b.lo.x + 20.0f, b.hi.x - 20.0f})
      for (float z : {b.centre().y - 12.0f, b.centre().y + 12.0f})
        street::bench(k.s, sq, {x, z}, 0.0f);
    return;
  }
  around(k, b, 18.0f, 14.0f, 0.0f, [&](glm::vec2 c, float yaw, glm::vec2 foot, int slot) {
    const char* walls = k.pick(b, slot, {"flats_cream", "flats_rose", "flats_grey", "bricks"});
    float h = 13.0f + 5.0f * k.rand(b, slot + 1);
    glm::vec2 f{foot.x - 0.6f, foot.y};
    bool pitched = k.rand(b, slot + 2) > 0.5f;
    Entity& g =
        block_building(k, "Shop house", c, {f.x, h, f.y}, yaw, walls, pitched ? "" : "roof_dark");
    if (pitched)
      pitched_roof(k, g, f.x, f.y, h, k.pick(b, slot + 3, {"tiles_red", "tiles_grey"}), walls);
    shop_front(k, g, f, b, slot);
  });
  k.s.paint(&k.group, "Yard", "asphalt", b.centre(), b.size() - glm::vec2(30.0f), 0.0f, 0.012f);
}

void houses_block(BlockKit& k, const CityBlock& b) {
  k.s.paint(&k.group, "Gardens", "garden", b.centre(), b.size(), 0.0f, 0.012f);
  around(k, b, 30.0f, 10.0f, 7.0f, [&](glm::vec2 c, float yaw, glm::vec2 plot, int slot) {
    float w = std::min(plot.x - 8.0f, 12.0f), d = 9.0f, h = 6.0f;
    const char* walls =
        k.pick(b, slot, {"house_white", "house_yellow", "house_pink", "house_brick"});
    Entity& g = block_building(k, "House", c, {w, h, d}, yaw, walls, "");
    pitched_roof(k, g, w, d, h, k.pick(b, slot + 1, {"tiles_red", "tiles_grey", "tiles_red"}),
                 walls);
    if (k.rand(b, slot + 2) > 0.5f)
      k.s.mesh(&g, "Chimney", Primitive::box, "bricks", {w * 0.3f, h + 3.6f, -1.0f},
               {0.9f, 2.4f, 0.9f});
    // The front garden's hedge by the pavement, its gate open, and a tree behind.
    for (float side : {-1.0f, 1.0f})
      k.s.mesh(&g, "Hedge", Primitive::box, "hedge",
               {side * (plot.x * 0.25f + 1.0f), 0.5f, d * 0.5f + 6.5f},
               {plot.x * 0.5f - 2.0f, 1.0f, 0.9f});
    k.s.mesh(&g, "Garden path", Primitive::box, "gravel", {0, 0.03f, d * 0.5f + 3.4f},
             {1.4f, 0.04f, 6.2f});
    street::leafy_tree(k.s, g, {plot.x * 0.3f, -d * 0.5f - 6.0f}, slot, false);
  });
}

}  // namespace scenes
