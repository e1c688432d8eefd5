#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/physics/body.h"
#include "game/core/truck_sheets.h"
#include "scenes/build/truck_rating.h"
#include "tests/support/road_world.h"

using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

struct Pace {
  double to_60 = -1;  // s from a standstill to 60 km/h at full throttle
  float top = 0;      // km/h held at the end of a long full-throttle run
};

Pace drive(int index) {
  RoadWorld w;
  scenes::rate_city_truck(*w.truck, index);
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  src.c.throttle = 1.0f;
  Pace r;
  double t = 0;
  // Flat out for 70 s, or to the ground's far end.
  for (int step = 0; step < 70 * 50 && w.truck_entity().position().z < 1900.0f; ++step) {
    w.steps(1);
    t += RoadWorld::kStep;
    if (r.to_60 < 0 && w.truck->speed_kmh() >= 60.0f) r.to_60 = t;
  }
  r.top = w.truck->speed_kmh();
  return r;
}

}  // namespace

// Each truck's sheet shapes its driving: its weight, its pull away from a
// stop and the top speed its governor holds, ordered as the sheets are.
TEST(TruckRating, EachCityTruckDrivesAsItsDataSheetSays) {
  Pace before;
  for (int i = 0; i < game::kCityTrucks; ++i) {
    const game::TruckSheet& sheet = game::kTruckSheets[i];
    SCOPED_TRACE("truck " + std::to_string(i + 1));
    Pace r = drive(i);
    ASSERT_GT(r.to_60, 0) << "never reached 60 km/h";
    EXPECT_NEAR(r.top, static_cast<float>(sheet.top_speed), sheet.top_speed * 0.03f);
    if (i > 0) {
      EXPECT_LT(r.to_60, before.to_60) << "more power per tonne pulls away sooner";
      EXPECT_GT(r.top, before.top);
    }
    std::printf("truck %d: 0-60 km/h %.2f s, top %.1f km/h\n", i + 1, r.to_60, r.top);
    before = r;
  }
  RoadWorld w;
  scenes::rate_city_truck(*w.truck, 4);
  EXPECT_FLOAT_EQ(w.truck_body().mass(), game::kTruckSheets[4].weight * 1000.0f);
}
