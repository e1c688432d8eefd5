/*
 * Tests the two shops that spend the player's coins, the truck store and the paint shop, along
 * with the arithmetic they rely on. StoreWorld and PaintWorld build the scene for each. A test
 * first writes saved keys or static values, then calls open(), which loads the scene and runs one
 * frame so the shop can read them. After that it calls the shop's methods as buttons would and
 * compares the store, the labels and the visible objects. Most purchase cases come in pairs around
 * the exact price.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/class_values.h"
#include "game/core/money.h"
#include "game/customization/store.h"
#include "game/customization/store1.h"
#include "game/shared/capped_sum.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::TestWorld;

namespace {

Entity& object(Scene& sc, const std::string& name, bool shown) {
  Entity& e = sc.create(name);
  e.set_shown(shown);
  return e;
}

// The truck store: five trucks with their data sheets, the arrows
// (the left one hidden, as on truck 1), the buttons and labels.
struct StoreWorld : TestWorld {
  // The class values are static and outlive the world, so they are reset at both ends: nothing
  // leaks in from an earlier test or out to the next one.
  StoreWorld() { game::reset_class_values(); }
  ~StoreWorld() { game::reset_class_values(); }

  game::store* s = nullptr;
  // Loading is kept apart from the constructor so that a test can set coins, owned trucks or the
  // selected truck first; the shop reads them when it starts.
  void open() {
    load([this](Scene& sc) {
      s = &sc.create("Store").add<game::store>();
      s->notEnoughMsg = engine::ref_to(object(sc, "NotEnough", false));
      s->purchase = engine::ref_to(object(sc, "Buy", false));
      s->SelectBtn = engine::ref_to(object(sc, "Select", true));
      s->rightBtn = engine::ref_to(object(sc, "Right", true));
      s->leftBtn = engine::ref_to(object(sc, "Left", false));
      s->coinstext = engine::ref_to(object(sc, "PriceTag", false));
      s->customizationbtn = engine::ref_to(object(sc, "Customize", true));
      s->CoinsCars = engine::ref_to(sc.create("Price").add<engine::Label>(""));
      s->TotalCoins = engine::ref_to(sc.create("Coins").add<engine::Label>(""));
      s->confirmMsg = engine::ref_to(object(sc, "Confirm", false));
      s->confirmText = engine::ref_to(sc.create("ConfirmText").add<engine::Label>(""));
      for (int k = 1; k <= 5; ++k) {
        s->car.push_back(engine::ref_to(object(sc, "Truck" + std::to_string(k), true)));
        s->sheets.push_back(engine::ref_to(object(sc, "Sheet" + std::to_string(k), true)));
      }
    });
    frames(1);
  }
  // The name must exist in the scene, because the lookup result is used unchecked. Hidden objects
  // have to be found too, as many tests ask about one.
  bool shown(const std::string& n) { return rt.scene().find_any(n)->shown(); }
  std::string label(const std::string& n) {
    return rt.scene().find_any(n)->get<engine::Label>()->text;
  }
  // Returns the number of the one visible truck, 0 if none is, or -1 as soon as a second one turns
  // up. It also checks that each data sheet is visible exactly when its truck is.
  int only_truck() {
    int found = 0;
    for (int k = 1; k <= 5; ++k) {
      if (shown("Truck" + std::to_string(k))) found = found ? -1 : k;
      EXPECT_EQ(shown("Sheet" + std::to_string(k)), shown("Truck" + std::to_string(k)));
    }
    return found;
  }
};

}  // namespace

// A result of -1 means the purchase is refused, which keeps it distinct from 0, the valid result
// of spending everything. A negative balance is refused even at price 0, and so is a negative
// price.
TEST(Money, PurchasesNeverGoBelowZero) {
  EXPECT_EQ(game::money_after_purchase(45000, 45000), 0);
  EXPECT_EQ(game::money_after_purchase(44999, 45000), -1);
  EXPECT_EQ(game::money_after_purchase(-5, 0), -1);
  EXPECT_EQ(game::money_after_purchase(100, -1), -1);
}

TEST(TruckStore, BuysATruckWithExactlyItsPrice) {
  struct Case {
    // Truck n is saved under "car" followed by n - 1, so truck 2 owns "car1". Truck 1 has no row
    // because it is never sold.
    int truck, coins;
    bool buys;
    const char* key;
  };
  for (Case c : {Case{2, 45000, true, "car1"},
                 {2, 44999, false, "car1"},
                 {3, 55000, true, "car2"},
                 {4, 61999, false, "car3"},
                 {5, 68000, true, "car4"},
                 {5, 200000, true, "car4"}}) {
    SCOPED_TRACE(std::to_string(c.truck) + " with " + std::to_string(c.coins));
    StoreWorld w;
    w.store->set_int("coins", c.coins);
    w.open();
    // The store opens on truck 1, so reaching truck n takes n - 1 presses of the right arrow.
    for (int k = 1; k < c.truck; ++k) w.s->CarNumberIncrease();
    EXPECT_EQ(w.only_truck(), c.truck);
    EXPECT_TRUE(w.shown("Buy"));
    EXPECT_TRUE(w.shown("PriceTag"));
    EXPECT_FALSE(w.shown("Select"));
    EXPECT_FALSE(w.shown("Customize"));
    EXPECT_EQ(w.label("Price"), std::to_string(game::store::price_of(c.truck)));
    w.s->BuyMethod();
    // Every truck costs more than kConfirmFrom: one the coins cover asks first.
    EXPECT_EQ(w.shown("Confirm"), c.buys);
    EXPECT_EQ(w.store->get_int("coins"), c.coins) << "nothing taken before the yes";
    if (c.buys) {
      EXPECT_NE(w.label("ConfirmText").find(std::to_string(game::store::price_of(c.truck))),
                std::string::npos);
      // The coins are taken and the key is written only here, after the player agrees. A purchase
      // the coins cannot cover never gets this far and shows the message at once.
      w.s->ConfirmBuy();
      EXPECT_FALSE(w.shown("Confirm"));
    }
    // Truck 2 with 45000 coins leaves 0; with 44999 the balance stays at 44999.
    int left = c.buys ? c.coins - game::store::price_of(c.truck) : c.coins;
    EXPECT_EQ(w.store->get_int("coins"), left);
    EXPECT_EQ(w.store->get_int(c.key), c.buys ? 1 : 0);
    EXPECT_EQ(w.shown("NotEnough"), !c.buys);
    EXPECT_EQ(w.shown("Select"), c.buys);
    EXPECT_EQ(w.shown("Customize"), c.buys);
    EXPECT_EQ(w.shown("Buy"), !c.buys);
    if (c.buys) {
      EXPECT_EQ(w.label("Price"), "purchased");
      EXPECT_EQ(w.label("Coins"), std::to_string(left));
    } else {
      w.s->ok();
      EXPECT_FALSE(w.shown("NotEnough"));
    }
  }
}

TEST(TruckStore, ArrowsStopAtTheEndsAndTruckOneIsFreeAndOwned) {
  StoreWorld w;
  w.store->set_int("car2", 1);  // truck 3 owned
  w.open();
  EXPECT_EQ(w.only_truck(), 1);
  EXPECT_TRUE(w.shown("Select"));
  EXPECT_TRUE(w.shown("Customize"));
  EXPECT_FALSE(w.shown("Left")) << "as the scene set it on truck 1";
  // Four presses reach truck 5; the other two must do nothing, so the number neither passes 5 nor
  // wraps round to 1.
  for (int i = 0; i < 6; ++i) w.s->CarNumberIncrease();
  EXPECT_EQ(game::store::carNumber, 5);
  EXPECT_FALSE(w.shown("Right"));
  EXPECT_TRUE(w.shown("Left"));
  w.s->CarNumberDecrease();
  w.s->CarNumberDecrease();
  EXPECT_EQ(w.only_truck(), 3);
  EXPECT_TRUE(w.shown("Select")) << "owned: no price, no buy";
  EXPECT_FALSE(w.shown("Buy"));
  EXPECT_EQ(w.label("Price"), "");
  // Two presses lead from truck 3 back to truck 1, and the remaining four test the lower end.
  for (int i = 0; i < 6; ++i) w.s->CarNumberDecrease();
  EXPECT_EQ(game::store::carNumber, 1);
  EXPECT_FALSE(w.shown("Left"));
  EXPECT_TRUE(w.shown("Right"));
  w.s->BuyMethod();
  EXPECT_FALSE(w.shown("NotEnough")) << "truck 1 is not for sale";
}

TEST(TruckStore, OpensOnTheSelectedTruckAndOnTruckOneAfterARestart) {
  struct Case {
    int selected;
    bool left, right;
  };
  for (Case c : {Case{3, true, true}, {5, true, false}}) {
    StoreWorld w;
    // The selection lives in a static, so setting it before open() stands for coming back from
    // another scene. The arrows must fit it: truck 5 hides the right one.
    game::store::carNumber = c.selected;
    w.open();
    EXPECT_EQ(w.only_truck(), c.selected);
    EXPECT_EQ(w.shown("Left"), c.left);
    EXPECT_EQ(w.shown("Right"), c.right);
  }
  // A restart loses the static selection, and the store falls back to truck 1.
  game::reset_class_values();  // a program start
  StoreWorld w;
  w.open();
  EXPECT_EQ(w.only_truck(), 1);
}

TEST(TruckStore, RewardFlagGrantsTwoThousandOnceAndNeverWraps) {
  // The last balance lies 500 below INT_MAX, so a plain addition of 2000 would overflow an int;
  // the shop must agree with capped_sum instead.
  for (int coins : {0, 1234, INT_MAX - 500}) {
    SCOPED_TRACE(coins);
    StoreWorld w;
    w.store->set_int("coins", coins);
    w.open();
    game::store::rewardedvideo = true;
    // Three frames pass so that a flag left raised would show as a repeated grant: starting from
    // 0, the balance must be 2000 and not 6000.
    w.frames(3);
    int expected = game::capped_sum(coins, 2000);
    EXPECT_EQ(w.store->get_int("coins"), expected);
    EXPECT_EQ(w.label("Coins"), std::to_string(expected));
    EXPECT_FALSE(game::store::rewardedvideo);
  }
  // The redraw request shows the selected truck again.
  StoreWorld w;
  w.open();
  // The truck is hidden by hand first; otherwise it would be visible whether or not the request
  // was handled.
  w.rt.scene().find_any("Truck1")->set_shown(false);
  game::store::truckpurchased = true;
  w.frames(1);
  EXPECT_EQ(w.only_truck(), 1);
  EXPECT_FALSE(game::store::truckpurchased);
}

namespace {

// The paint shop: a body and a cab, each with a locked copy, five paints.
struct PaintWorld : TestWorld {
  PaintWorld() { game::reset_class_values(); }
  ~PaintWorld() { game::reset_class_values(); }

  game::Store1* s = nullptr;
  std::vector<engine::MaterialPtr> paints;
  // The models start with this material, and it is in none of the shop's own fields. Reading
  // "factory" later therefore proves that the shop painted nothing.
  engine::MaterialPtr factory = std::make_shared<engine::Material>("factory");
  engine::MaterialPtr stock = std::make_shared<engine::Material>("stock");

  // Saved keys have to be in the store before this call, since the shop picks its opening paint
  // from them.
  void open() {
    for (auto* n : {"red", "yellow", "blue", "black", "orange"})
      paints.push_back(std::make_shared<engine::Material>(n));
    load([this](Scene& sc) {
      s = &sc.create("Paint").add<game::Store1>();
      s->notEnoughMsg = engine::ref_to(object(sc, "NotEnough", false));
      s->SelectBtn = engine::ref_to(object(sc, "Select", true));
      s->coinstext = engine::ref_to(object(sc, "PriceTag", true));
      for (int i = 0; i < 4; ++i) {
        s->purchase.push_back(engine::ref_to(object(sc, "Buy" + std::to_string(i), true)));
        s->LocBtn.push_back(engine::ref_to(object(sc, "Lock" + std::to_string(i), true)));
      }
      s->CoinsCars = engine::ref_to(sc.create("Price").add<engine::Label>("3000"));
      s->Stock = stock;
      s->TotalCoins = engine::ref_to(sc.create("Coins").add<engine::Label>(""));
      for (auto& p : paints) s->Paint.push_back(p);
      // Builds one model with a child part, both in the factory material, so a test can see
      // whether paint reaches the children as well as the root.
      auto model = [&](const char* name) {
        Entity& e = sc.create(name);
        e.add<engine::MeshRenderer>(engine::Primitive::box, factory);
        // A part of the model, hidden for now, takes the paint too.
        sc.create(std::string(name) + "Part", &e)
            .add<engine::MeshRenderer>(engine::Primitive::box, factory);
        return engine::Ref<Entity>(e);
      };
      s->TruckBody = model("Body");
      s->TruckHead = model("Head");
      s->TruckBodyLock = model("BodyLock");
      s->TruckHeadLock = model("HeadLock");
    });
    frames(1);
  }
  Entity& at(const std::string& n) { return *rt.scene().find_any(n); }
  std::string paint_on(const std::string& n) {
    return at(n).get<engine::MeshRenderer>()->material().name();
  }
  // The colours on the shown pair and on the locked pair (parts included).
  std::pair<std::string, std::string> colours() {
    // These checks run on every call, so a test that compares only the two returned names still
    // covers all eight renderers.
    for (auto* n : {"Head", "HeadPart", "BodyPart"}) EXPECT_EQ(paint_on(n), paint_on("Body")) << n;
    for (auto* n : {"HeadLock", "HeadLockPart", "BodyLockPart"})
      EXPECT_EQ(paint_on(n), paint_on("BodyLock")) << n;
    return {paint_on("Body"), paint_on("BodyLock")};
  }
};

}  // namespace

TEST(PaintShop, SavedSlotPicksThePaintAtOpening) {
  // Slots do not follow the order of the Paint list: slot 2 is blue, at index 2, and slot 3 is
  // yellow, at index 1. Red has no slot, and the numbers 0 and 6 leave the models unpainted.
  struct Case {
    int saved;
    const char* paint;
  };
  for (Case c : {Case{1, "stock"},
                 {2, "blue"},
                 {3, "yellow"},
                 {4, "black"},
                 {5, "orange"},
                 {0, "factory"},
                 {6, "factory"}}) {
    SCOPED_TRACE(c.saved);
    PaintWorld w;
    // Without this key the shop would treat the opening as its first and set the slot to 1, losing
    // the saved number under test.
    w.store->set_int("PaintOnce", 1);
    w.store->set_int("Paint", c.saved);
    w.open();
    EXPECT_EQ(w.colours(), std::pair(std::string(c.paint), std::string(c.paint)));
    EXPECT_EQ(game::Store1::carNumber, c.saved);
  }
  // A first opening sets the slot up as 1, the truck's own paint.
  PaintWorld w;
  w.open();
  EXPECT_EQ(w.store->get_int("PaintOnce"), 1);
  EXPECT_EQ(w.store->get_int("Paint"), 1);
  EXPECT_EQ(w.colours().first, "stock");
}

TEST(PaintShop, SlotsAndColoursNotOwnedShowOnThePreviewCopyAndCloseBackToThePaintInUse) {
  PaintWorld w;
  w.store->set_int("paintslot3", 1);
  w.open();
  auto& s = *w.s;
  // Buttons and locks begin with slot 2, so index 1 belongs to slot 3, the one owned here.
  EXPECT_FALSE(w.at("Buy1").shown());
  EXPECT_FALSE(w.at("Lock1").shown());
  EXPECT_TRUE(w.at("Lock0").shown());

  s.CarNumber(2);  // not owned
  EXPECT_TRUE(w.at("PriceTag").shown());
  EXPECT_EQ(w.at("Price").get<engine::Label>()->text, "3000");
  EXPECT_FALSE(w.at("Select").shown());
  EXPECT_EQ(w.store->get_int("Paint"), 1) << "a slot not owned never becomes current";
  EXPECT_EQ(w.colours(), std::pair(std::string("stock"), std::string("blue")));
  s.PaintFun("red");
  EXPECT_EQ(w.colours(), std::pair(std::string("stock"), std::string("red")))
      << "a colour tried on stays on the preview";
  // Closing copies the paint in use back to the locked pair, so the colour that was tried on is
  // dropped.
  s.Paintclose();
  EXPECT_EQ(w.colours(), std::pair(std::string("stock"), std::string("stock")));

  // An owned slot is applied at once: it becomes current in the save, and both pairs change
  // together.
  s.CarNumber(3);  // owned
  EXPECT_EQ(w.store->get_int("Paint"), 3);
  EXPECT_EQ(game::Store1::carNumberIndex, 3);
  EXPECT_EQ(w.colours(), std::pair(std::string("yellow"), std::string("yellow")));
  s.PaintFun("orange");
  EXPECT_EQ(w.colours(), std::pair(std::string("yellow"), std::string("orange")));
  // Slot 4 is not owned, so its black stays on the preview and slot 3 remains current; closing
  // therefore returns to yellow.
  s.CarNumber(4);
  s.Paintclose();
  EXPECT_EQ(w.colours(), std::pair(std::string("yellow"), std::string("yellow")));
  s.PaintFun("purple");
  EXPECT_EQ(w.colours().second, "yellow") << "an unknown colour changes nothing";
}

TEST(PaintShop, BuyingASlotCostsThreeThousandAndOwnsTheSlotAlone) {
  struct Case {
    int coins;
    bool buys;
  };
  for (Case c : {Case{3000, true}, {2999, false}, {0, false}}) {
    SCOPED_TRACE(c.coins);
    PaintWorld w;
    w.store->set_int("coins", c.coins);
    w.open();
    // Buying acts on the slot chosen last, so the slot is picked first. Index 2 of the buy buttons
    // stands for slot 4.
    w.s->CarNumber(4);
    w.s->BuyMethod();
    EXPECT_EQ(w.store->get_int("coins"), c.buys ? 0 : c.coins);
    EXPECT_EQ(w.store->get_int("paintslot4"), c.buys ? 1 : 0);
    EXPECT_EQ(w.store->get_int("car3"), 0) << "truck 4 is not for sale here";
    EXPECT_EQ(w.store->get_int("Paint"), c.buys ? 4 : 1);
    EXPECT_EQ(w.at("NotEnough").shown(), !c.buys);
    EXPECT_EQ(w.at("Buy2").shown(), !c.buys);
    EXPECT_EQ(w.colours().first, c.buys ? "black" : "stock");
    if (c.buys) {
      EXPECT_EQ(w.at("Coins").get<engine::Label>()->text, "0");
    }
  }
  PaintWorld w;
  w.store->set_int("coins", 9000);
  w.open();
  // The shop opens on slot 1, so the call has no slot for sale to act on and the 9000 coins must
  // stay.
  w.s->BuyMethod();  // slot 1 is free: nothing to buy
  EXPECT_EQ(w.store->get_int("coins"), 9000);
}

// Paint slots have keys of their own; a save from before keeps what its
// truck keys owned, both the truck and the slot.
TEST(PaintShop, OldSavesKeepTrucksAndSlotsAndNewPurchasesOwnOneThing) {
  struct Case {
    const char* saved;  // a key already in the save, = 1
    // When this is true, "paintslots" is already 1 and a truck key no longer grants a slot. That
    // is the only difference between the two "car1" rows: the first gives slot 2, the other does
    // not.
    bool settled;       // the save was taken over before
    int slot;           // the paint slot it stands for
    bool slot_owned;
  };
  for (Case c : {Case{"car1", false, 2, true},
                 {"car4", false, 5, true},
                 {"car1", true, 2, false},  // a truck bought since: no paint
                 {"paintslot3", true, 3, true}}) {
    SCOPED_TRACE(std::string(c.saved) + (c.settled ? " settled" : ""));
    PaintWorld w;
    w.store->set_int(c.saved, 1);
    if (c.settled) w.store->set_int("paintslots", 1);
    w.open();
    // The lock for slot n has index n - 2, so slot 5 is checked through "Lock3".
    EXPECT_EQ(w.at("Lock" + std::to_string(c.slot - 2)).shown(), !c.slot_owned);
    EXPECT_EQ(w.store->get_int(c.saved), 1) << "what was owned stays owned";
    EXPECT_EQ(w.store->get_int("paintslot" + std::to_string(c.slot)), c.slot_owned ? 1 : 0);
    // The marker must be set after any opening, so that truck keys are turned into slots a single
    // time.
    EXPECT_EQ(w.store->get_int("paintslots"), 1);
  }
}
