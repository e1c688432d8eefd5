#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/customization/store.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// Which of a truck's variants of a kind are on, as "0100".
std::string shown_parts(SemiWorld& w, const std::string& truck, const std::string& kind,
                        int count) {
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += w.get(truck + kind + std::to_string(i)).shown() ? '1' : '0';
  return out;
}

// A hood and an interior light bought and selected for truck 2 in the garage
// are on truck 2 when a mission starts with it; truck 1 wears none of them.
TEST(GarageToCity, PartsChosenForATruckAreOnItInTheMission) {
  SemiWorld w;
  w.store->set_int("coins", 1000);
  game::store::carNumber = 2;
  w.open("Garage");
  w.frames(2);
  w.tap("HoodKind");
  w.tap("HoodItem2");
  w.tap("PartBuyButton");
  w.tap("PartSelectButton");
  w.tap("InteriorLightKind");
  w.tap("InteriorLightItem4");
  w.tap("PartBuyButton");
  w.tap("PartSelectButton");
  ASSERT_EQ(w.store->get_int("coins"), 400);  // 200 and 400

  w.open("city");
  w.seconds(1);
  ASSERT_TRUE(w.shown("Truck2"));
  EXPECT_EQ(shown_parts(w, "Truck2", "Hood", 4), "0100");
  EXPECT_EQ(shown_parts(w, "Truck2", "InteriorLight", 8), "00010000");
  EXPECT_EQ(shown_parts(w, "Truck2", "Curtain", 3), "000");

  game::store::carNumber = 1;
  w.open("city");
  w.seconds(1);
  ASSERT_TRUE(w.shown("Truck1"));
  EXPECT_EQ(shown_parts(w, "Truck1", "Hood", 4), "0000");
  EXPECT_EQ(shown_parts(w, "Truck1", "InteriorLight", 8), "00000000");
}

}  // namespace
