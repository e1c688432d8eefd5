/*
 * Pins the exact text of the store keys, both those built from numbers and the fixed names. Values
 * are saved under these strings, so one changed letter or case would cut a player off from what
 * was stored before. That is why whole strings are compared, odd spellings included.
 */
#include "game/core/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace keys = game::keys;

TEST(Keys, BuiltKeysJoinTextAndPlainDecimals) {
  struct Case {
    std::string built;
    const char* expected;
  };
  // Most two-number keys are given unequal numbers, so swapped arguments would show: hood_lock(3,
  // 0) has the 3 in front and the 0 at the end. The values 30, 10 and 12 show that two digits are
  // written in full.
  const Case cases[] = {
      {keys::vehicle(0), "Vehicle0"},
      {keys::hood(3), "hood3"},
      {keys::city_level(1), "l1"},
      {keys::city_level(30), "l30"},
      {keys::traffic_level(10), "l2d10"},
      {keys::car(4), "car4"},
      // Truck index 0 starts the key with the digit 0.
      {keys::current_hood(0), "0truck_currentHood"},
      {keys::current_hood(1), "1truck_currentHood"},
      {keys::current_grill(1), "1truck_currentGrill"},
      {keys::current_steel(2), "2truck_currentsteel"},
      {keys::current_headlight(3), "3truck_currentheadlight"},
      {keys::current_ilight(4), "4truck_currentilight"},
      {keys::hood_lock(3, 0), "3_hoodLockTruck_0"},
      {keys::hood_lock(2, 2), "2_hoodLockTruck_2"},
      {keys::grill_lock(12, 1), "12_GrillLockTruck_1"},
      {keys::steel_lock(0, 4), "0_steelLockTruck_4"},
      // Lower-case "truck" in these two.
      {keys::headlight_lock(1, 0), "1_headlightLocktruck_0"},
      {keys::ilight_lock(7, 3), "7_ilightLocktruck_3"},
      {keys::curtains_lock(2), "2_curtainsLock"},
      {keys::monumant_lock(10), "10_monumantLock"},
      {keys::shop_colour(1), "colour1"},
      {keys::shop_grill(0), "grill0"},
      {keys::shop_steel_frame(2), "steelf2"},
      {keys::shop_ornament(3), "monmnt3"},
      {keys::shop_headlight(0), "head0"},
      {keys::shop_interior_light(6), "ilights6"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(Keys, NamedKeysKeepTheGamesExactNames) {
  EXPECT_EQ(keys::kWelcomeConfirmed, "one");
  EXPECT_EQ(keys::kSemiLevelsDone, "semitruck");
  EXPECT_EQ(keys::kMusicChosen, "Music00");
  EXPECT_EQ(keys::kPlayPressed, "startscene");
  EXPECT_EQ(keys::kProfilePicture, "Profile");
  // Differs from the key above in the case of its first letter alone, so the two must not be
  // merged.
  EXPECT_EQ(keys::kProfileOffered, "profile");
  EXPECT_EQ(keys::kProfileSaved, "Setit");
  EXPECT_EQ(keys::kRevertOrnament, "currentmonument");
  EXPECT_EQ(keys::kRedPressed, "colour");
  EXPECT_EQ(keys::kPartBought, "grills");
}

TEST(Keys, NegativeIndexIsRefused) {
  EXPECT_THROW(keys::current_hood(-1), std::out_of_range);
  // The second number is checked too, even when the first is valid. Zero is accepted, as the table
  // above shows.
  EXPECT_THROW(keys::hood_lock(0, -1), std::out_of_range);
  EXPECT_THROW(keys::vehicle(-2), std::out_of_range);
}

}  // namespace
