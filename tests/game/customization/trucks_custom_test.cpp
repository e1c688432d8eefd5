/*
 * These tests run the part shop, trucksCustom, through the same calls its buttons make: open a
 * panel, view an item, buy or select it, and go back to the stored one. Shop builds two trucks,
 * the buttons and the lock icons, with saves and the selected truck set before the scene loads.
 * Results are read from the visible parts, the offered buttons, the lock icons and the saved keys.
 * The panel tests loop over the part kinds through one table of handlers, so that each kind has to
 * follow the same rules.
 */
#include "game/customization/trucks_custom.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/class_values.h"
#include "game/core/keys.h"
#include "game/customization/part_kinds.h"
#include "game/customization/store.h"
#include "tests/game/customization/truck_fixture.h"
#include "tests/support/test_world.h"

using testing_support::fixture_truck;
using testing_support::shown_items;
using testing_support::TestWorld;
namespace keys = game::keys;

namespace {

// As an index this is also the first item a truck does not carry.
constexpr int kItems = 4;

// Two trucks and the shop with its buttons: five item containers of four
// buttons, each with a lock icon as its first child.
struct Shop : TestWorld {
  game::trucksCustom* shop = nullptr;
  game::truckObj* trucks[2] = {};
  engine::Entity *select = nullptr, *buy = nullptr, *notenough = nullptr, *price_tag = nullptr;
  engine::Entity* tip = nullptr;
  engine::Label* price = nullptr;
  game::camerascript* turntable = nullptr;

  // Car numbers count from 1 while the keys and the trucks array count from 0, so car_number 2
  // goes with trucks[1] and keys for truck 1.
  explicit Shop(int car_number = 1, const std::map<std::string, int>& saved = {}) {
    game::reset_class_values();
    game::store::carNumber = car_number;
    for (auto& [k, v] : saved) store->set_int(k, v);
    load([&](engine::Scene& sc) {
      trucks[0] = &fixture_truck(sc, "Truck1", kItems);
      trucks[1] = &fixture_truck(sc, "Truck2", kItems);
      turntable = &trucks[0]->entity().add<game::camerascript>();
      engine::Entity& e = sc.create("Shop");
      // Must be the first child of the shop entity, because the ornament purchase hides whatever
      // child comes first.
      tip = &sc.create("Tip", &e);
      shop = &e.add<game::trucksCustom>();
      shop->trucks = {*trucks[0], *trucks[1]};
      auto button = [&](const char* name) {
        engine::Entity& b = sc.create(name);
        // Buttons start hidden, so one that is visible later was shown by the shop.
        b.set_shown(false);
        return &b;
      };
      select = button("Select");
      buy = button("Buy");
      notenough = button("NotEnough");
      price_tag = button("PriceTag");
      shop->selctBtn = *select;
      shop->buyBtn = *buy;
      shop->notenough = *notenough;
      shop->priceimage = *price_tag;
      price = &sc.create("Price").add<engine::Label>("");
      shop->priceobj = *price;
      shop->camera1 = *turntable;
      // The boxes are added in kind order and the items in index order, because lock_icon finds an
      // icon purely by these positions.
      for (int k = 0; k < game::kPartKindCount; ++k) {
        engine::Entity& box = sc.create("Items" + std::to_string(k));
        for (int i = 0; i < kItems; ++i) {
          engine::Entity& b = sc.create("Item" + std::to_string(i), &box);
          sc.create("Lock", &b);
        }
        shop->hoodsPanelButtons.push_back(box);
      }
    });
    frames(1);
  }
  int coins() const { return store->get_int(keys::kCoins); }
  bool lock_icon(int kind, int item) const {
    return shop->hoodsPanelButtons[kind]->child(item).child(0).shown_self();
  }
  const game::truckObj::Parts& list(int t, int kind) const {
    return (*trucks[t]).*game::part_kind(kind).parts;
  }
  // Both helpers are false when the two buttons are shown together or hidden together, so a
  // half-finished switch fails either check.
  bool offers_select() const { return select->shown_self() && !buy->shown_self(); }
  bool offers_buy() const { return buy->shown_self() && !select->shown_self(); }
};

// The view handler, buy handler and panel name of each per-truck kind, in kind order.
struct KindButtons {
  void (game::trucksCustom::*view)(int);
  void (game::trucksCustom::*buy)();
  void (game::trucksCustom::*revert)();
  const char* panel;
};
// Row k must match part_kind(k), since the tests use the same index for both.
const KindButtons kButtons[game::kPartKindCount] = {
    {&game::trucksCustom::hoods, &game::trucksCustom::hoodBuy,
     &game::trucksCustom::hoodsNotSelected, "hoods"},
    {&game::trucksCustom::grilllights, &game::trucksCustom::grillBuy,
     &game::trucksCustom::grillsNotSelected, "grills"},
    {&game::trucksCustom::steelframe, &game::trucksCustom::stelframeBuy,
     &game::trucksCustom::steelframeNotSelected, "steelframe"},
    {&game::trucksCustom::truckheadlights, &game::trucksCustom::headlightBuy,
     &game::trucksCustom::headlightNotSelected, "headlight"},
    {&game::trucksCustom::interiorlights, &game::trucksCustom::interiorlightsBuy,
     &game::trucksCustom::interiorlightsNotSelected, "ilights"},
};

TEST(trucksCustom, StartRestoresEveryTrucksSavedParts) {
  // Truck 1 is selected, yet the second truck gets its hood too: the shop restores every truck and
  // not just the selected one. The interior light has only a lock, and a missing current index
  // counts as item 0.
  Shop w(1, {{keys::current_hood(1), 2}, {keys::hood_lock(2, 1), 1}, {keys::ilight_lock(0, 0), 5}});
  EXPECT_EQ(shown_items(w.trucks[1]->hoods), std::vector<int>{2});
  EXPECT_EQ(shown_items(w.trucks[0]->interiorLights), std::vector<int>{0});
  EXPECT_TRUE(shown_items(w.trucks[0]->hoods).empty());
}

TEST(trucksCustom, BuyingItem2NeedsItsPriceOf300InEveryKind) {
  struct Case {
    int coins;
    bool bought;
  };
  // Item 2 costs 300, so 300 coins leave 0 and 299 are refused.
  for (Case c : {Case{300, true}, Case{299, false}}) {
    for (int k = 0; k < game::kPartKindCount; ++k) {
      const game::PartKind& kind = game::part_kind(k);
      Shop w(2, {{std::string(keys::kCoins), c.coins}});
      // The shared buy() acts on the open panel, so the panel has to be set before the purchase.
      w.shop->setPanel(kButtons[k].panel);
      (w.shop->*kButtons[k].view)(2);
      EXPECT_EQ(shown_items(w.list(1, k)), std::vector<int>{2}) << kind.name;
      EXPECT_TRUE(w.offers_buy());
      EXPECT_TRUE(w.price_tag->shown_self());
      w.shop->buy();
      if (c.bought) {
        EXPECT_EQ(w.coins(), 0) << kind.name;
        EXPECT_EQ(w.store->get_int(kind.lock(2, 1)), kind.code);
        EXPECT_FALSE(w.lock_icon(k, 2));
        EXPECT_TRUE(w.offers_select());
        EXPECT_FALSE(w.price_tag->shown_self());
        EXPECT_FALSE(w.notenough->shown_self());
      } else {
        EXPECT_EQ(w.coins(), 299) << kind.name;
        // A refused purchase must not write the key at all, which reading a value of 0 would not
        // prove.
        EXPECT_FALSE(w.store->has(kind.lock(2, 1)));
        EXPECT_TRUE(w.notenough->shown_self());
        EXPECT_TRUE(w.price_tag->shown_self());
        EXPECT_TRUE(w.lock_icon(k, 2));
      }
    }
  }
}

TEST(trucksCustom, OwnershipIsPerTruckAndSetPanelRefreshesTheLockIcons) {
  Shop w(1, {{std::string(keys::kCoins), 1000}});
  w.shop->setPanel("hoods");
  for (int k = 0; k < game::kPartKindCount; ++k)
    for (int i = 0; i < kItems; ++i) EXPECT_TRUE(w.lock_icon(k, i)) << "nothing owned yet";
  w.shop->hoods(1);
  w.shop->buy();
  // The key is spelled out to pin the saved format: the item index comes first and the truck index
  // last.
  EXPECT_EQ(w.store->get_int("1_hoodLockTruck_0"), 1);
  EXPECT_EQ(w.coins(), 800);

  // Truck 2 in the store: its hood 1 is still locked and offers Buy.
  game::store::carNumber = 2;
  // Changing carNumber directly does not touch the icons; opening a panel reads ownership again
  // for the selected truck.
  w.shop->setPanel("hoods");
  EXPECT_TRUE(w.lock_icon(game::kHoods, 1));
  w.shop->hoods(1);
  EXPECT_TRUE(w.offers_buy());

  // Back on truck 1 the icon goes again.
  game::store::carNumber = 1;
  // Opening the grill panel refreshes the hood icons as well, so the refresh is not limited to the
  // panel being opened.
  w.shop->setPanel("grills");
  EXPECT_FALSE(w.lock_icon(game::kHoods, 1));
  EXPECT_TRUE(w.lock_icon(game::kHoods, 0));
}

TEST(trucksCustom, CurtainsAndOrnamentsAreOwnedOnceForEveryTruck) {
  Shop w(1, {{std::string(keys::kCoins), 1000}});
  w.shop->interiorcuratains(0);
  EXPECT_TRUE(w.offers_buy());
  w.shop->curtainsBuy();
  // This key carries the item index and no truck index, which is why the purchase counts for both
  // trucks.
  EXPECT_EQ(w.store->get_int("0_curtainsLock"), 1);
  EXPECT_EQ(w.coins(), 900);
  w.shop->interiormonumants(3);
  w.shop->monamentsBuy();
  EXPECT_EQ(w.store->get_int("3_monumantLock"), 1);
  // Ornament 3 costs 400, taken from the 900 left after the curtain.
  EXPECT_EQ(w.coins(), 500);
  EXPECT_FALSE(w.tip->shown_self()) << "the ornament purchase hides the shop's first child";

  game::store::carNumber = 2;
  w.shop->interiorcuratains(0);
  EXPECT_TRUE(w.offers_select());
  EXPECT_EQ(shown_items(w.trucks[1]->curtains), std::vector<int>{0});
  w.shop->interiormonumants(3);
  EXPECT_TRUE(w.offers_select());

  // Not enough: the message, nothing else.
  w.shop->interiormonumants(2);
  // Ornament 2 costs 300, so the balance is put one coin short after the item is already on view.
  w.store->set_int(keys::kCoins, 299);
  w.shop->monamentsBuy();
  EXPECT_TRUE(w.notenough->shown_self());
  EXPECT_FALSE(w.store->has("2_monumantLock"));
  EXPECT_EQ(w.coins(), 299);
}

TEST(trucksCustom, ViewingOfferSelectForOwnedAndBuyForTheRest) {
  Shop w(1, {{keys::grill_lock(1, 0), 2}});
  w.shop->grilllights(0);
  EXPECT_TRUE(w.offers_buy());
  w.shop->grilllights(1);
  EXPECT_TRUE(w.offers_select()) << "an owned grill light right after an unowned one";
  EXPECT_FALSE(w.price_tag->shown_self());
  EXPECT_EQ(shown_items(w.trucks[0]->grillLights), std::vector<int>{1}) << "one at a time";
}

TEST(trucksCustom, SelectStoresTheViewedItemOfTheOpenPanelOnly) {
  struct Case {
    const char* panel;
    bool stores;
  };
  // A hood is on view in each case, but neither the curtains panel nor an empty panel name may
  // store it.
  for (Case c : {Case{"hoods", true}, Case{"curtains", false}, Case{"", false}}) {
    Shop w(2);
    w.shop->hoods(3);
    w.shop->setPanel(c.panel);
    w.shop->select();
    EXPECT_EQ(w.store->has(keys::current_hood(1)), c.stores) << c.panel;
    if (c.stores) {
      EXPECT_EQ(w.store->get_int(keys::current_hood(1)), 3);
    }
  }
  // Each per-truck panel stores its own kind's view.
  for (int k = 0; k < game::kPartKindCount; ++k) {
    // Here the view comes before the panel, the reverse of the purchase test, so the viewed item
    // must survive opening a panel.
    Shop w(1);
    (w.shop->*kButtons[k].view)(2);
    w.shop->setPanel(kButtons[k].panel);
    w.shop->select();
    // Looking at each kind's key shows that a selection does not spill over into another kind.
    for (int other = 0; other < game::kPartKindCount; ++other)
      EXPECT_EQ(w.store->has(game::part_kind(other).current(0)), other == k);
    EXPECT_EQ(w.store->get_int(game::part_kind(k).current(0)), 2);
  }
}

TEST(trucksCustom, RevertPutsBackTheStoredItem) {
  struct Case {
    const char* what;
    bool own0;
    bool select;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"after select, the selected item", false, true, {2}},
      {"without select, item 0 when it is owned", true, false, {0}},
      {"without select and nothing owned at 0, nothing", false, false, {}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < game::kPartKindCount; ++k) {
      const game::PartKind& kind = game::part_kind(k);
      // Item 2 is owned in all three cases, while item 3, viewed last, is never owned and must
      // disappear on revert.
      std::map<std::string, int> saved{{kind.lock(2, 0), kind.code}};
      if (c.own0) saved[kind.lock(0, 0)] = kind.code;
      Shop w(1, saved);
      w.shop->setPanel(kButtons[k].panel);
      (w.shop->*kButtons[k].view)(2);
      // Without this call no current index is stored, so the revert looks at item 0 and shows it
      // only when it is owned.
      if (c.select) w.shop->select();
      (w.shop->*kButtons[k].view)(3);
      (w.shop->*kButtons[k].revert)();
      EXPECT_EQ(shown_items(w.list(0, k)), c.after) << c.what << ", " << kind.name;
    }
  }
  // Curtains go back to "currentcurtains", which nothing writes: item 0 when owned.
  Shop w(1, {{keys::curtains_lock(0), 1}});
  w.shop->interiorcuratains(2);
  w.shop->curtainsNotSelected();
  EXPECT_EQ(shown_items(w.trucks[0]->curtains), std::vector<int>{0});
  // No ornament is owned, so going back removes the previewed one and shows nothing in its place.
  w.shop->interiormonumants(1);
  w.shop->monumentsNotSelected();
  EXPECT_TRUE(shown_items(w.trucks[0]->monuments).empty());
}

TEST(trucksCustom, AnItemTheTruckDoesNotCarryChangesNothing) {
  Shop w(1, {{std::string(keys::kCoins), 10000}});
  w.shop->setPanel("hoods");
  w.shop->hoods(1);
  // The refused view must leave the earlier one in place: hood 1 stays visible and remains the
  // item that buy() charges for, 10000 - 200 = 9800.
  w.shop->hoods(kItems);
  EXPECT_EQ(w.shop->hoodView, 1);
  EXPECT_EQ(shown_items(w.trucks[0]->hoods), std::vector<int>{1});
  w.shop->buy();
  EXPECT_EQ(w.coins(), 9800) << "the buy takes hood 1, the one on show";
  EXPECT_FALSE(w.store->has(keys::hood_lock(kItems, 0)));
}

TEST(trucksCustom, ColourCodesRecolourTheTrucksBodyMaterial) {
  struct Case {
    const char* code;
    glm::vec4 colour;
  };
  // Six hex digits give an opaque colour and eight add the alpha, where 80 is 128 of 255, or about
  // 0.5. Lower-case digits are accepted too.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}}, {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
      {"#12", {1, 1, 1, 1}},     // not a colour: unchanged
      {"FF0000", {1, 1, 1, 1}},  // no '#'
      {"#GG0000", {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Shop w(2);
    w.shop->colorSlect(c.code);
    glm::vec4 got = w.trucks[1]->mainBody->colour();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.colour[i], 1e-3f) << c.code;
    EXPECT_EQ(w.trucks[0]->mainBody->colour(), glm::vec4(1)) << "only the selected truck";
  }
}

TEST(trucksCustom, PriceLabelShowsTheItemsPrice) {
  struct Case {
    const char* button;
    const char* label;
  };
  // The price is (index + 1) * 100, so "2" gives 300. "7" still gives 800 although these trucks
  // carry four items, while text that is not a number, a negative index or an empty name leaves
  // the label alone.
  const Case cases[] = {{"0", "100"}, {"1", "200"},    {"2", "300"},     {"3", "400"},
                        {"7", "800"}, {"x", "before"}, {"-1", "before"}, {"", "before"}};
  for (const Case& c : cases) {
    Shop w;
    w.price->text = "before";
    w.shop->ButtonFunctionprice(c.button);
    EXPECT_EQ(w.price->text, c.label) << c.button;
  }
}

TEST(trucksCustom, CameraButtonsRaiseTheirStationAndHoldTheTurntableInside) {
  struct Case {
    const char* button;
    // Points at a static member of trucksCustom, so the address stays valid for each new Shop in
    // the loop.
    bool* flag;
    bool turntable;
  };
  const Case cases[] = {{"grillbtn", &game::trucksCustom::grillpos, true},
                        {"originalposbtn", &game::trucksCustom::originalpos, true},
                        {"interiorcam", &game::trucksCustom::interiorpos, false},
                        {"hoodcam", &game::trucksCustom::hoodpos, true}};
  for (const Case& c : cases) {
    Shop w;
    // The turntable starts in the opposite state to the expected one, so the check passes only if
    // the button changed it.
    w.turntable->set_enabled(!c.turntable);
    w.shop->ButtonFunctioncam(c.button);
    EXPECT_TRUE(*c.flag) << c.button;
    EXPECT_EQ(w.turntable->enabled(), c.turntable) << c.button;
    // Adding the four flags as 0 or 1 shows that exactly one station is raised.
    int raised = game::trucksCustom::grillpos + game::trucksCustom::originalpos +
                 game::trucksCustom::interiorpos + game::trucksCustom::hoodpos;
    EXPECT_EQ(raised, 1);
  }
  Shop w;
  // An unknown button name must raise no station and leave the turntable running.
  w.shop->ButtonFunctioncam("roof");
  EXPECT_FALSE(game::trucksCustom::grillpos || game::trucksCustom::originalpos ||
               game::trucksCustom::interiorpos || game::trucksCustom::hoodpos);
  EXPECT_TRUE(w.turntable->enabled());
}

}  // namespace
