// Cars parked along the pavements and people walking round the blocks of the
// town's districts.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/kit/path_follower.h"
#include "engine/runtime/entity.h"
#include "scenes/build/figures.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

using engine::Entity;

namespace {

// Comes to 37.5. Between junctions 150 apart the spots lie 26, 63.5 and 101 past the first; the
// next, 138.5, is beyond the limit of 126.
constexpr float kParkedEvery = 150.0f / 4.0f;
// The walkers index this with n % 6, so the count and that modulus must change together.
const char* const kShirts[] = {"shirt_white",  "tank_red",       "container_green",
                               "crane_yellow", "warehouse_blue", "uniform_khaki"};

bool town(const CityMap::District* d) {
  return d && (d->style == "downtown" || d->style == "market" || d->style == "houses");
}

// Sites keep a circle of radius reach clear, lots their rectangle grown by 0.3 of it on each side.
// With reach 45, a lot 40 wide refuses points less than 20 + 13.5 = 33.5 from its middle on that
// axis, if they are also within bounds on the other.
bool clear_of_sites(const CityMap& m, glm::vec2 p, float reach) {
  for (const auto& s : m.sites)
    if (glm::distance(s.spot.at, p) < reach) return false;
  for (const auto& l : m.lots)
    if (glm::all(glm::lessThan(glm::abs(p - l.at), l.size * 0.5f + glm::vec2(reach * 0.3f))))
      return false;
  return std::fabs(p.y - m.rail_z) > 25.0f;
}

// Parked on the pavement's road side, nose along the avenue, between the junctions.
void parked_cars(Shapes& s, const CityMap& m) {
  Entity& g = s.group(nullptr, "Parked cars");
  const float off = m.road_width * 0.5f + 4.2f;
  int n = 0;
  std::vector<float> zs = m.z_lines();
  for (float x : m.avenues)
    for (size_t j = 0; j + 1 < zs.size(); ++j)
      for (float z = zs[j] + 26.0f; z < zs[j + 1] - 24.0f; z += kParkedEvery, ++n) {
        float side = n % 2 ? 1.0f : -1.0f;
        glm::vec2 p{x + side * off, z};
        // n rises in the loop header, so a skipped spot still uses up its number and later cars
        // keep their side, kind and paint. If the ground is clear, n = 0 to 3 gives a car on the
        // -x side, a car on the +x side, a gap, then a van on the +x side.
        if (!town(m.district_at(p)) || !clear_of_sites(m, p, 45.0f) || n % 3 == 2) continue;
        Entity& car = s.group(&g, "Parked car", {p.x, 0.0f, p.y}, side > 0 ? 0.0f : 180.0f);
        vehicle_model(s, car, vehicle_kind(n % 4 == 3 ? "van" : "car"),
                      vehicle_paint("Parked car " + std::to_string(n)));
      }
}

// Walkers round a block on its pavement, some each way.
void walkers(Shapes& s, const CityMap& m) {
  Entity& g = s.group(nullptr, "Walkers");
  std::vector<float> xs = m.x_lines(), zs = m.z_lines();
  const float off = m.road_width * 0.5f + 4.5f;
  int n = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
      glm::vec2 lo{xs[i] + off, zs[j] + off}, hi{xs[i + 1] - off, zs[j + 1] - off};
      // Takes alternate blocks, like one colour of a chessboard, and judges the district by the
      // block's middle.
      if (!town(m.district_at((lo + hi) * 0.5f)) || (i + j) % 2) continue;
      std::vector<glm::vec3> loop = {
          {lo.x, 0, lo.y}, {lo.x, 0, hi.y}, {hi.x, 0, hi.y}, {hi.x, 0, lo.y}};
      for (int k = 0; k < 2; ++k, ++n) {
        if (k == 1) std::reverse(loop.begin(), loop.end());
        // Each starts at its own corner, so they are spread round the block.
        std::rotate(loop.begin(), loop.begin() + (n % 4), loop.end());
        Outfit look{"skin", n % 3 ? "hair_dark" : "luggage_brown", kShirts[n % 6], "trousers_dark",
                    "rubber"};
        // Placed at the loop's last corner, which neighbours points[0] round the block.
        Entity& man =
            Figures::figure(s, &g, "Walker " + std::to_string(n), loop.back(), 0.0f, look);
        man.add<engine::AnimController>().add_state("Walk", Figures::walk());
        auto& f = man.add<engine::PathFollower>();
        f.points = loop;
        // Five paces, from a factor of 0.85 at n % 5 = 0 to 1.05 at 4, so neighbours in number do
        // not keep step.
        f.speed = Figures::kWalkSpeed * (0.85f + 0.05f * static_cast<float>(n % 5));
        f.turn_rate = 6.0f;
      }
    }
}

}  // namespace

void build_city_street_life(Shapes& s, const CityMap& m) {
  parked_cars(s, m);
  walkers(s, m);
}

}  // namespace scenes
