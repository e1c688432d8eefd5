/*
 * Runs one scripted drive twice, each time in a new world, and requires the recorded truck and
 * trailer positions to match bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/road_world.h"

using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

struct Trace {
  std::vector<glm::vec3> truck, trailer;
};

// A drive with a trailer: pull away, weave, brake, back up; the poses each second.
Trace drive() {
  RoadWorld w(true, 0.0f);
  FixedControls src;
  w.truck->set_source(&src);
  Trace t;
  for (int second = 0; second < 30; ++second) {
    src.c = {};
    if (second < 18) src.c.throttle = 0.8f;
    // Integer division changes the steering side every three seconds: seconds 4 and 5 give 0.8, 6
    // to 8 give -0.6, and 9 to 11 give 0.8 again.
    if (second >= 4 && second < 18) src.c.steer = (second / 3) % 2 ? 0.8f : -0.6f;
    if (second >= 18) src.c.brake = 1.0f;
    w.seconds(1);
    t.truck.push_back(w.truck_entity().position());
    t.trailer.push_back(w.trailer->entity().position());
  }
  return t;
}

bool same_bits(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
  // The sizes are compared first so that memcmp stays within both arrays. Comparing bytes is
  // stricter than ==, which treats 0.0 and -0.0 as equal.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0;
}

}  // namespace

TEST(Determinism, TheSameDriveGivesTheSamePosesToTheBit) {
  Trace first = drive();
  Trace second = drive();
  EXPECT_TRUE(same_bits(first.truck, second.truck));
  EXPECT_TRUE(same_bits(first.trailer, second.trailer));
  EXPECT_GT(glm::length(first.truck.back() - first.truck.front()), 50.0f) << "it did drive";
}
