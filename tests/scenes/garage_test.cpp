#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/career/vehicle_selection.h"
#include "game/core/paint.h"
#include "game/customization/store.h"
#include "game/customization/trucks_custom.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// The real "Garage", with an empty "Menu" to go back to when this build has none.
struct Garage : SemiWorld {
  explicit Garage(int car_number = 1, int coins = 0) {
    game::store::carNumber = car_number;
    store->set_int("coins", coins);
    if (rt.scene_index("Menu") < 0) rt.add_scene({"Menu", [](engine::Scene&) {}});
    open("Garage");
    frames(2);
  }
  int key(const std::string& k) { return store->get_int(k); }
};

TEST(Garage, OpensOnTheStoresTruckWithThePartsShopFirstAndEveryPartHidden) {
  for (int k = 1; k <= 5; ++k) {
    Garage w(k);
    for (int t = 1; t <= 5; ++t)
      EXPECT_EQ(w.shown("GarageTruck" + std::to_string(t)), t == k) << "truck " << t;
    EXPECT_TRUE(w.shown("PartsShop"));
    EXPECT_FALSE(w.shown("ClassicShop"));
    EXPECT_FALSE(w.shown("ClassicTruck"));
    // Every variant of every kind is there and hidden at load.
    const std::pair<const char*, int> kinds[] = {
        {"Hood", 4},          {"GrillLight", 3}, {"SteelFrame", 3}, {"HeadlightFrame", 4},
        {"InteriorLight", 8}, {"Curtain", 3},    {"Ornament", 4}};
    for (auto [kind, count] : kinds)
      for (int i = 1; i <= count; ++i)
        EXPECT_FALSE(w.get("Truck" + std::to_string(k) + kind + std::to_string(i)).shown_self())
            << kind << i;
  }
}

// The body panels of a model, as "name@x,y,z" in its own space (the tyres
// aside: the city's ride on its vehicle's wheels).
std::multiset<std::string> body_of(const engine::Entity& truck) {
  std::multiset<std::string> out;
  for (const engine::Entity* e : truck.children()) {
    if (!e->get<engine::MeshRenderer>()) continue;
    glm::vec3 p = e->local_position();
    out.insert(e->name() + "@" + std::to_string(std::lround(p.x * 100)) + "," +
               std::to_string(std::lround(p.y * 100)) + "," +
               std::to_string(std::lround(p.z * 100)));
  }
  return out;
}

// The turntable holds the city's own five models, the store's truck k as
// truck k, and the older shop's truck is the same model as the store's.
TEST(Garage, TheTurntableShowsTheTrucksTheCityDrives) {
  std::multiset<std::string> garage[5], classic;
  {
    Garage w(2);
    for (int k = 1; k <= 5; ++k) garage[k - 1] = body_of(w.get("GarageTruck" + std::to_string(k)));
    classic = body_of(w.get("ClassicTruck"));
  }
  SemiWorld city;
  city.open("city");
  for (int k = 1; k <= 5; ++k) {
    std::multiset<std::string> driven = body_of(city.get("Truck" + std::to_string(k)));
    EXPECT_FALSE(driven.empty());
    EXPECT_EQ(garage[k - 1], driven) << "truck " << k;
  }
  EXPECT_EQ(classic, garage[1]);
  EXPECT_NE(garage[0], garage[1]);
}

TEST(Garage, APartIsBoughtAndSelectedForTheTruckOnShow) {
  Garage w(2, 250);
  w.tap("HoodKind");
  w.tap("HoodItem2");
  EXPECT_TRUE(w.shown("Truck2Hood2"));
  EXPECT_EQ(w.text("PartPrice"), "200");
  EXPECT_TRUE(w.shown("PartBuyButton"));
  EXPECT_TRUE(w.get("HoodItem2").child(0).shown()) << "locked";
  w.tap("PartBuyButton");
  EXPECT_EQ(w.key("coins"), 50);
  EXPECT_EQ(w.key("1_hoodLockTruck_1"), 1);
  EXPECT_FALSE(w.get("HoodItem2").child(0).shown());
  ASSERT_TRUE(w.shown("PartSelectButton"));
  w.tap("PartSelectButton");
  EXPECT_EQ(w.key("1truck_currentHood"), 1);

  // Too dear: the message, which its OK closes; nothing else changes.
  w.tap("HoodItem4");
  w.tap("PartBuyButton");
  EXPECT_TRUE(w.shown("PartsNotEnough"));
  EXPECT_EQ(w.key("coins"), 50);
  w.tap("PartsNotEnoughOk");
  EXPECT_FALSE(w.shown("PartsNotEnough"));

  // Another kind opens: the hood tried on goes, the one selected comes back.
  w.tap("CurtainKind");
  EXPECT_TRUE(w.shown("Truck2Hood2"));
  EXPECT_FALSE(w.shown("Truck2Hood4"));
}

TEST(Garage, TheOrnamentsBadgeGoesWithTheFirstOrnamentBought) {
  Garage w(1, 100);
  EXPECT_TRUE(w.shown("OrnamentsBadge"));
  w.tap("OrnamentKind");
  w.tap("OrnamentItem1");
  EXPECT_TRUE(w.shown("PartPriceTag"));
  w.tap("PartBuyButton");
  EXPECT_EQ(w.key("0_monumantLock"), 1);
  EXPECT_EQ(w.key("coins"), 0);
  EXPECT_FALSE(w.shown("OrnamentsBadge"));
  EXPECT_FALSE(w.shown("PartPriceTag"));
}

TEST(Garage, CameraStationsGlideAndTheCabHoldsTheTurntable) {
  Garage w;
  auto& turntable = w.get<game::camerascript>("Turntable");
  auto gap = [&] {
    return glm::distance(w.get("GarageCamera").position(), w.get("InteriorStation").position());
  };
  float start = gap();
  w.tap("InteriorCamButton");
  EXPECT_FALSE(turntable.enabled());
  w.seconds(2.5);
  EXPECT_FALSE(game::trucksCustom::interiorpos) << "the glide is over";
  EXPECT_LT(gap(), start * 0.02f) << "close in, though a glide never snaps";
  w.tap("HoodCamButton");
  EXPECT_TRUE(turntable.enabled());
}

TEST(Garage, TheClassicShopSellsPaintAndItsHoodsCountInTheShowroom) {
  Garage w(1, 3000);
  w.tap("ClassicTab");
  EXPECT_TRUE(w.shown("ClassicShop"));
  EXPECT_TRUE(w.shown("ClassicTruck"));
  EXPECT_FALSE(w.shown("GarageTruck1"));
  EXPECT_FALSE(w.shown("PartsShop"));
  EXPECT_EQ(w.key("Paint"), 1);

  w.tap("ClassicHoodKind");
  w.tap("ClassicHoodItem3");
  EXPECT_EQ(game::VehicleSelection::hoodindex, 2);
  EXPECT_TRUE(w.shown("ClassicHood3"));
  w.tap("ClassicFitButton");
  EXPECT_EQ(w.key("hood2"), 1);
  EXPECT_EQ(w.key("hoods"), 1);

  w.tap("PaintSlot2");
  EXPECT_EQ(w.text("PaintPrice"), "3000");
  EXPECT_TRUE(w.shown("BuyPaint2"));
  w.tap("BuyPaint2");
  EXPECT_EQ(w.key("coins"), 0);
  EXPECT_EQ(w.key("paintslot2"), 1);
  EXPECT_EQ(w.key("car1"), 0) << "paint slot 2 is not truck 2 of the store";
  EXPECT_EQ(w.key("Paint"), 2);
  // The whole body takes the slot's paint, not only the renderer the shop holds.
  for (const char* part : {"Hood", "Cab roof", "Cab back", "Cab pillar"})
    EXPECT_EQ(
        w.get("ClassicTruck").find_child(part)->get<engine::MeshRenderer>()->material().colour(),
        game::kPaintColours[game::paint_of_slot(2)].rgba)
        << part;
  w.tap("PaintSlot3");
  w.tap("BuyPaint3");
  EXPECT_TRUE(w.shown("ClassicNotEnough"));
  w.tap("ClassicNotEnoughOk");
  EXPECT_FALSE(w.shown("ClassicNotEnough"));

  // Back on the per-truck shop the store's truck returns.
  w.tap("PartsTab");
  EXPECT_TRUE(w.shown("GarageTruck1"));
  EXPECT_FALSE(w.shown("ClassicTruck"));
}

// The careers meet at the hoods: one fitted in the classic shop is owned in
// the semi-truck showroom, which opens on it.
TEST(Garage, AClassicHoodIsOwnedInTheSemiTruckShowroom) {
  Garage w;
  w.tap("ClassicTab");
  w.tap("ClassicHoodKind");
  w.tap("ClassicHoodItem3");
  w.tap("ClassicFitButton");
  w.open("MainMenu");
  w.frames(1);
  w.tap("PlayButton");
  w.seconds(3);
  w.tap("CareerButton");
  w.seconds(3);
  ASSERT_TRUE(w.shown("Showroom"));
  EXPECT_TRUE(w.shown("Hood3"));
  EXPECT_EQ(w.text("HoodPrice"), "Owned");
  EXPECT_FALSE(w.shown("HoodLock3"));
  EXPECT_FALSE(w.shown("BuyHoodButton"));
}

// Back (the arrow or Escape) goes to the menu's main menu with the coin bar
// up; a save that never accepted the privacy notice gets the notice.
TEST(Garage, BackGoesToTheMainMenuWithTheCoins) {
  for (bool escape : {false, true})
    for (int privacy : {1, 0}) {
      SCOPED_TRACE(std::string(escape ? "Escape" : "arrow") + ", privacy " +
                   std::to_string(privacy));
      Garage w;
      w.store->set_int("privacy", privacy);
      w.store->set_int("startscene", privacy);  // a save past PLAY is past the notice
      if (escape) {
        w.rt.service<engine::Input>().press_key(engine::Key::Escape);
        w.frames(1);
        w.rt.service<engine::Input>().release_key(engine::Key::Escape);
        w.frames(1);
      } else {
        w.tap("BackButton");
      }
      w.frames(2);  // the garage menu is built over two frames, then plays
      ASSERT_EQ(w.scene(), "Menu");
      EXPECT_EQ(w.shown("MainMenuPanel"), privacy == 1);
      EXPECT_EQ(w.shown("coinbar"), privacy == 1);
      EXPECT_EQ(w.shown("PrivacyPanel"), privacy == 0);
    }
}

}  // namespace
