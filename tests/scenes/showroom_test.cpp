#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include "engine/store/store.h"
#include "game/career/vehicle_selection.h"
#include "tests/scenes/semi_world.h"

using game::VehicleSelection;
using testing_support::SemiWorld;

namespace {

// Main menu, play, career: the showroom is up and its curtain gone.
void open_showroom(SemiWorld& w) {
  w.open("MainMenu");
  w.frames(1);
  w.tap("PlayButton");
  w.seconds(3);
  w.tap("CareerButton");
  w.seconds(3);
  ASSERT_TRUE(w.shown("Showroom"));
}

VehicleSelection& shop(SemiWorld& w) { return w.get<VehicleSelection>("Displays"); }

// Which of the display models named prefix1 ... prefixN are shown, as "0100".
std::string shown_models(SemiWorld& w, const std::string& prefix) {
  std::string out;
  for (int i = 1; i <= 4; ++i) out += w.shown(prefix + std::to_string(i)) ? '1' : '0';
  return out;
}

}  // namespace

TEST(Showroom, FirstStartOwnsTheFirstTruckAndOffersTheHood) {
  SemiWorld w;
  open_showroom(w);
  EXPECT_EQ(w.store->get_int("Vehicle0"), 1);
  EXPECT_EQ(w.text("TruckPrice"), "Owned");
  EXPECT_FALSE(w.shown("TruckLock"));
  EXPECT_FALSE(w.shown("BuyButton"));
  EXPECT_EQ(w.text("HoodPrice"), "2500");
  EXPECT_TRUE(w.shown("HoodLock1"));
  EXPECT_TRUE(w.shown("BuyHoodButton"));
  EXPECT_TRUE(w.shown("SelectButton")) << "a new player can go on with the first truck";
  EXPECT_EQ(shown_models(w, "Truck"), "1000");
  EXPECT_EQ(shown_models(w, "Hood"), "1000");
  EXPECT_EQ(w.text("Cash"), "0");
  // Every cash figure starts right after its icon, in both orientations.
  for (glm::vec2 size : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
    w.rt.service<engine::Canvas>().set_screen_size(size);
    w.frames(1);
    for (auto [icon, figure] :
         {std::pair{"CashIcon", "Cash"}, std::pair{"HoodPriceIcon", "HoodPrice"},
          std::pair{"TruckPriceIcon", "TruckPrice"}}) {
      SCOPED_TRACE(testing::Message() << figure << " at " << size.x << "x" << size.y);
      EXPECT_EQ(w.get<engine::Label>(figure).align, engine::TextAlign::Left);
      float gap = w.get<engine::Rect>(figure).screen_rect().min.x -
                  w.get<engine::Rect>(icon).screen_rect().max.x;
      EXPECT_GE(gap, 0.0f);
      EXPECT_LE(gap, 30.0f);
    }
  }
}

// The select button follows the truck on show; the hood's ownership moves
// only the hood's own price, lock and buy button.
TEST(Showroom, OnOpeningTheSelectButtonFollowsTheTruckWhateverTheHood) {
  struct Case {
    int truck;
    bool truck_owned;
    bool hood_owned;
  };
  for (Case c : {Case{0, true, false}, Case{0, true, true}, Case{2, false, false},
                 Case{2, false, true}, Case{2, true, false}}) {
    SCOPED_TRACE(testing::Message() << "truck " << c.truck << (c.truck_owned ? " owned" : "")
                                    << (c.hood_owned ? ", hood owned" : ""));
    SemiWorld w;
    VehicleSelection::_index = c.truck;
    if (c.truck_owned) w.store->set_int("Vehicle" + std::to_string(c.truck), 1);
    if (c.hood_owned) w.store->set_int("hood0", 1);
    open_showroom(w);
    EXPECT_EQ(w.shown("SelectButton"), c.truck_owned);
    EXPECT_EQ(w.shown("BuyButton"), !c.truck_owned);
    EXPECT_EQ(w.shown("BuyHoodButton"), !c.hood_owned);
    EXPECT_EQ(w.shown("HoodLock1"), !c.hood_owned);
    EXPECT_EQ(w.text("HoodPrice"), c.hood_owned ? "Owned" : "2500");
    // "Owned" is no price: no cash icon before it.
    EXPECT_EQ(w.shown("TruckPriceIcon"), !c.truck_owned);
    EXPECT_EQ(w.shown("HoodPriceIcon"), !c.hood_owned);
  }
}

TEST(Showroom, BrowsingStopsAtTheEndsAndTheSelectButtonFollowsTheTruck) {
  SemiWorld w;
  open_showroom(w);
  w.tap("LeftButton");
  EXPECT_EQ(VehicleSelection::_index, 0);
  EXPECT_TRUE(w.shown("SelectButton")) << "truck 0 is owned";
  w.tap("RightButton");
  EXPECT_EQ(w.text("TruckPrice"), "20000");
  EXPECT_TRUE(w.shown("TruckLock"));
  EXPECT_TRUE(w.shown("BuyButton"));
  EXPECT_FALSE(w.shown("SelectButton"));
  for (int i = 0; i < 5; ++i) w.tap("RightButton");
  EXPECT_EQ(VehicleSelection::_index, 3);
  EXPECT_EQ(w.text("TruckPrice"), "80000");
  EXPECT_EQ(shown_models(w, "Truck"), "0001");
}

TEST(Showroom, PurchaseRules) {
  struct Case {
    const char* what;
    int cash;
    const char* owned_before;  // saved key set to 1 first, or null
    bool hood;                 // the hood's buy, else the truck's (truck 1 on show)
    int cash_after;
    bool owned_after;
    const char* panel;  // the message shown, or null
  };
  const Case cases[] = {
      {"truck, exact price", 20000, nullptr, false, 0, true, "PurchasedPanel"},
      {"truck, one short", 19999, nullptr, false, 19999, false, "NotEnoughCashPanel"},
      {"truck, owned", 50000, "Vehicle1", false, 50000, true, nullptr},
      {"hood, exact price", 2500, nullptr, true, 0, true, "HoodPurchasedPanel"},
      {"hood, one short", 2499, nullptr, true, 2499, false, "NotEnoughCashPanel"},
      {"hood, owned", 50000, "hood0", true, 50000, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SemiWorld w;
    w.store->set_int("TotalCash", c.cash);
    if (c.owned_before) w.store->set_int(c.owned_before, 1);
    open_showroom(w);
    if (!c.hood) w.tap("RightButton");
    // An owned item hides its buy button, so the owned cases call the buy itself.
    bool reachable = !c.owned_before;
    if (c.hood) {
      reachable ? w.tap("BuyHoodButton") : shop(w).buyhoods();
    } else {
      reachable ? w.tap("BuyButton") : shop(w).Buy();
    }
    EXPECT_EQ(w.store->get_int("TotalCash"), c.cash_after);
    EXPECT_EQ(w.store->get_int(c.hood ? "hood0" : "Vehicle1") == 1, c.owned_after);
    EXPECT_EQ(w.shown("PurchasedPanel"), c.panel && std::string(c.panel) == "PurchasedPanel");
    EXPECT_EQ(w.shown("NotEnoughCashPanel"),
              c.panel && std::string(c.panel) == "NotEnoughCashPanel");
    EXPECT_EQ(w.shown("HoodPurchasedPanel"),
              c.panel && std::string(c.panel) == "HoodPurchasedPanel");
    EXPECT_EQ(w.text("Cash"), std::to_string(c.cash_after));
    const char* price = c.hood ? "HoodPrice" : "TruckPrice";
    EXPECT_EQ(w.text(price) == "Owned", c.owned_after);
    // The truck on show decides it (truck 1 for the truck's cases, truck 0 for the hood's).
    EXPECT_EQ(w.shown("SelectButton"), c.hood || c.owned_after);
  }
}

TEST(Showroom, BuyingAnOwnedHoodChangesNothingAtAll) {
  SemiWorld w;
  w.store->set_int("hood0", 1);
  open_showroom(w);
  w.tap("RightButton");  // truck 1 not owned: the select button goes
  ASSERT_FALSE(w.shown("SelectButton"));
  w.get<engine::Label>("HoodPrice").text = "untouched";
  shop(w).buyhoods();
  EXPECT_EQ(w.text("HoodPrice"), "untouched");
  EXPECT_FALSE(w.shown("SelectButton"));
}

TEST(Showroom, OkClosesBothMessagesAndTheBuyIsOneCommit) {
  SemiWorld w;
  w.store->set_int("TotalCash", 100000);
  open_showroom(w);
  w.tap("RightButton");
  w.tap("BuyButton");
  ASSERT_TRUE(w.shown("PurchasedPanel"));
  // The shade of the message takes the taps meant for the screen beneath.
  w.tap("RightButton");
  EXPECT_EQ(VehicleSelection::_index, 1);
  w.tap("PurchasedOk");
  EXPECT_FALSE(w.shown("PurchasedPanel"));
  EXPECT_FALSE(w.shown("NotEnoughCashPanel"));
  EXPECT_EQ(w.store->get_int("TotalCash"), 80000);
  EXPECT_EQ(w.store->get_int("Vehicle1"), 1);
}

TEST(Showroom, TheTruckOnShowAndCityHoodsCarryOverAndSelectGoesToTheLevels) {
  SemiWorld w;
  open_showroom(w);
  w.tap("RightButton");
  w.tap("RightButton");
  w.tap("HomeButton");
  w.frames(1);
  EXPECT_EQ(w.scene(), "MainMenu");
  EXPECT_TRUE(w.shown("Mainmenu"));
  EXPECT_EQ(shown_models(w, "Truck"), "0010") << "the showroom reopens on the truck last shown";

  // A hood the city career's shop applied shows as owned here.
  VehicleSelection::hoodindex = 2;
  w.store->set_int("hood2", 1);
  open_showroom(w);
  EXPECT_EQ(shown_models(w, "Hood"), "0010");
  EXPECT_EQ(w.text("HoodPrice"), "Owned");
  EXPECT_FALSE(w.shown("HoodLock3"));
  EXPECT_FALSE(w.shown("BuyHoodButton"));
  EXPECT_FALSE(w.shown("SelectButton")) << "truck 2 on show is not owned";
  w.tap("LeftButton");
  w.tap("LeftButton");  // back to the owned first truck
  EXPECT_TRUE(w.shown("SelectButton"));
  w.tap("SelectButton");
  EXPECT_EQ(w.scene(), "LevelSelection");
}
