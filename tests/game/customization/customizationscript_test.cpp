/*
 * Checks the older shop, where a player previews truck parts and paint, buys them and finds them
 * again at the next start. OldShop builds a scene with the object lists the script needs, and the
 * tests press its button methods directly, then read the saved keys, the labels and which objects
 * are shown. A preview changes the scene and static indices, and the matching purchase call reads
 * them, so the preview comes first. Those statics outlive a world, which is why the fixture
 * normally resets them before loading.
 */
#include "game/customization/customizationscript.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/career/vehicle_selection.h"
#include "game/class_values.h"
#include "game/core/keys.h"
#include "game/customization/store.h"
#include "tests/support/test_world.h"

using game::customizationscript;
using testing_support::TestWorld;
namespace keys = game::keys;

namespace {

using Objects = customizationscript::Objects;

// The older shop on one truck: its part lists, locks, paint slot buttons and labels.
struct OldShop : TestWorld {
  customizationscript* shop = nullptr;
  engine::MeshRenderer* body = nullptr;
  engine::MeshRenderer* hood_body = nullptr;
  engine::MaterialPtr red = std::make_shared<engine::Material>("red", glm::vec4(1, 0, 0, 1));
  engine::MaterialPtr blue = std::make_shared<engine::Material>("blue", glm::vec4(0, 0, 1, 1));
  engine::Entity *select = nullptr, *message = nullptr, *price_tag = nullptr, *camera = nullptr;
  engine::Label *coins_label = nullptr, *price = nullptr;

  // Saved keys go into the store before the scene loads, because the script reads them at its
  // start. With reset false the class values of the previous world stay as they are, as when a
  // scene is opened again within one run.
  explicit OldShop(const std::map<std::string, int>& saved = {}, bool reset = true) {
    if (reset) game::reset_class_values();
    for (auto& [k, v] : saved) store->set_int(k, v);
    // Both values are set away from 1 on purpose, so the first-start test can tell that the script
    // restored them.
    rt.clock().set_time_scale(0.01);
    rt.service<engine::Audio>().set_master_volume(0);
    load([&](engine::Scene& sc) {
      engine::Entity& e = sc.create("OldShop");
      shop = &e.add<customizationscript>();
      auto paint = std::make_shared<engine::Material>("paint");
      body = &sc.create("Body").add<engine::MeshRenderer>(engine::Primitive::box, paint);
      hood_body = &sc.create("Cab").add<engine::MeshRenderer>(engine::Primitive::box, paint);
      shop->truck = {*body, *body};  // trucks 1 and 2 share the one model here
      shop->hood = {*hood_body};
      shop->mat = {red, blue};
      // Fills one of the script's lists with n named objects that share a starting visibility. The
      // list order is the item index, so "Hood2" is the object at index 2.
      auto objects = [&](Objects& list, const std::string& name, int n, bool shown) {
        for (int i = 0; i < n; ++i) {
          engine::Entity& o = sc.create(name + std::to_string(i));
          o.set_shown(shown);
          list.push_back(o);
        }
      };
      // Parts start hidden, so a '1' in shown() can only come from a preview. The buy buttons and
      // locks further down start shown, so there a '0' marks something owned.
      objects(shop->hoods, "Hood", 4, false);
      objects(shop->grillights, "Grill", 3, false);
      objects(shop->steelframes, "Steel", 3, false);
      objects(shop->monuments, "Ornament", 4, false);
      objects(shop->headlightframes, "Headlight", 4, false);
      objects(shop->interior_lights, "Ilight", 8, false);
      objects(shop->curtains, "Curtain", 3, false);
      objects(shop->campos, "Station", 4, true);
      objects(shop->purchase, "BuySlot", 4, true);
      objects(shop->LocBtncolors, "SlotLock", 4, true);
      objects(shop->lockhoods, "HoodLock", 4, true);
      objects(shop->lockgrilllights, "GrillLock", 3, true);
      objects(shop->locksteelframe, "SteelLock", 3, true);
      objects(shop->lockmonumants, "OrnamentLock", 4, true);
      objects(shop->lockheadlights, "HeadlightLock", 4, true);
      objects(shop->lockinteriorlights, "IlightLock", 8, true);
      // Each station's x equals its index, so the camera's position alone names the station it was
      // sent to.
      for (int i = 0; i < 4; ++i) shop->campos[i]->set_local_position({float(i), 2, -5});
      camera = &sc.create("Camera");
      shop->cam = *camera;
      select = &sc.create("Select");
      message = &sc.create("NotEnough");
      message->set_shown(false);
      price_tag = &sc.create("PriceTag");
      shop->SelectBtn = *select;
      shop->notEnoughMsg = *message;
      shop->coinstext = *price_tag;
      coins_label = &sc.create("Coins").add<engine::Label>("");
      price = &sc.create("SlotPrice").add<engine::Label>("x");
      shop->TotalCoins = *coins_label;
      shop->CoinsCars = *price;
    });
    frames(1);
  }
  int get(std::string_view key) const { return store->get_int(key); }
  // Gives one character per object in list order, so a single string comparison checks the whole
  // list, including the items that should not have changed. It reads each object's own flag
  // through shown_self().
  std::string shown(const Objects& list) const {
    std::string s;
    for (auto& o : list) s += o->shown_self() ? '1' : '0';
    return s;
  }
};

TEST(customizationscript, FirstStartSetsUpSlot1WithItsSelectButtonAndNoPrice) {
  OldShop w({{std::string(keys::kCoins), 750}});
  EXPECT_EQ(w.get("PaintOnce"), 1);
  EXPECT_EQ(w.get("Paint"), 1);
  EXPECT_EQ(customizationscript::carNumber, 1);
  EXPECT_EQ(customizationscript::carNumberIndex, 1);
  EXPECT_TRUE(w.select->shown_self());
  EXPECT_FALSE(w.price_tag->shown_self());
  EXPECT_EQ(w.price->text, "");
  EXPECT_EQ(w.coins_label->text, "750");
  EXPECT_EQ(w.rt.clock().time_scale(), 1.0f);
  EXPECT_EQ(w.rt.service<engine::Audio>().master_volume(), 1.0f);
  EXPECT_EQ(w.shown(w.shop->purchase), "1111");
}

// The two cases sit on either side of the price: 3000 coins buy the slot and leave 0, while 2999
// leave the coins, the current slot and the colour key untouched.
TEST(customizationscript, PaintSlotPurchaseAtAndBelowItsPrice) {
  struct Case {
    int coins;
    bool bought;
  };
  for (Case c : {Case{3000, true}, Case{2999, false}}) {
    OldShop w({{std::string(keys::kCoins), c.coins}});
    w.shop->CarNumber(3);
    EXPECT_EQ(w.price->text, "3000");
    EXPECT_FALSE(w.select->shown_self());
    EXPECT_EQ(w.get("Paint"), 1) << "a slot not owned never becomes current";
    // The colour is picked before buying, since the purchase is what saves it: green ends up in
    // "colour2".
    w.shop->greenbtn("green");
    w.shop->BuyMethodpaint();
    EXPECT_EQ(w.get("paintslot3"), c.bought ? 1 : 0);
    EXPECT_EQ(w.get("car2"), 0);
    EXPECT_EQ(w.get("coins"), c.bought ? 0 : 2999);
    EXPECT_EQ(w.message->shown_self(), !c.bought);
    EXPECT_EQ(w.get("Paint"), c.bought ? 3 : 1);
    EXPECT_EQ(w.get("colour2"), c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(w.coins_label->text, "0");
      // Slot 1 is free and has no buy button, so slot n sits at index n - 2; slot 3 is the '0' at
      // index 1.
      EXPECT_EQ(w.shown(w.shop->purchase), "1011");
      EXPECT_EQ(w.shown(w.shop->LocBtncolors), "1011") << "slot 3's marker alone";
      EXPECT_TRUE(w.select->shown_self());
    }
  }
}

TEST(customizationscript, Car1OfAnOldSaveIsPaintSlot2AndASlotBoughtNowIsNoTruck) {
  // The save holds only the truck key, with no paint slot key, yet slot 2 must count as owned: its
  // button at index 0 is hidden and choosing it makes it current.
  OldShop w({{"car1", 1}});
  EXPECT_EQ(w.shown(w.shop->purchase), "0111");
  w.shop->CarNumber(2);
  EXPECT_EQ(w.get("Paint"), 2);
  EXPECT_EQ(customizationscript::carNumberIndex, 2);

  // Buying slot 2 now owns the slot alone, not the store's truck 2.
  OldShop bought({{std::string(keys::kCoins), 3000}});
  bought.shop->CarNumber(2);
  bought.shop->BuyMethodpaint();
  EXPECT_EQ(bought.get(keys::paint_slot(2)), 1);
  EXPECT_EQ(bought.get(keys::car(1)), 0);
}

TEST(customizationscript, BoughtRedThenBluePutsBlueOnTheBodyAtTheNextStart) {
  {
    OldShop w({{std::string(keys::kCoins), 6000}});
    w.shop->CarNumber(2);
    w.shop->redbtn("red");
    EXPECT_EQ(w.get("colour"), 1);
    w.shop->BuyMethodpaint();
    w.shop->CarNumber(3);
    w.shop->bluebtn("blue");
    w.shop->BuyMethodpaint();
    // Buying blue does not clear red, so both keys are set when the next shop opens. The later
    // colour in the list has to win there.
    EXPECT_EQ(w.get("colour0"), 1);
    EXPECT_EQ(w.get("colour1"), 1);
    // The next start reads what this one saved.
    OldShop next({{"colour0", w.get("colour0")}, {"colour1", w.get("colour1")}}, false);
    EXPECT_EQ(next.body->material_ptr(), next.blue);
  }
  // With "colour0" alone the body turns red, which shows that the blue result above came from
  // "colour1" and not from a default.
  OldShop red_only({{"colour0", 1}});
  EXPECT_EQ(red_only.body->material_ptr(), red_only.red);
}

// Each button must recolour both renderers. The fixture's mat list holds only red and blue, so the
// green and orange rows also cover colours that have no entry there.
TEST(customizationscript, ColourButtonsPaintTheBodyAndItsCab) {
  struct Case {
    void (customizationscript::*button)(const std::string&);
    const char* name;
    glm::vec4 colour;
  };
  const Case cases[] = {
      {&customizationscript::redbtn, "red", {1, 0, 0, 1}},
      {&customizationscript::bluebtn, "blue", {0, 0, 1, 1}},
      {&customizationscript::greenbtn, "green", {0, 1, 0, 1}},
      {&customizationscript::orangebtn, "orange", {1, 0.92156863f, 0.015686275f, 1}},
  };
  for (const Case& c : cases) {
    OldShop w;
    (w.shop->*c.button)(c.name);
    EXPECT_EQ(w.body->material().colour(), c.colour) << c.name;
    EXPECT_EQ(w.hood_body->material().colour(), c.colour);
    EXPECT_EQ(w.shop->truckpaint, c.name);
    // A sum of 0 covers the four colour keys at once: a button press alone leaves no trace in the
    // save.
    EXPECT_EQ(w.get("colour0") + w.get("colour1") + w.get("colour2") + w.get("colour3"), 0)
        << "a preview is not saved";
  }
}

TEST(customizationscript, PartPreviewsShowOneItemByButtonName) {
  OldShop w;
  // The number in a button name counts from 1 and the index from 0, so "hood3" shows the object at
  // index 2.
  w.shop->ButtonFunctionhood("hood3");
  EXPECT_EQ(w.shown(w.shop->hoods), "0010");
  EXPECT_EQ(game::VehicleSelection::hoodindex, 2);
  w.shop->ButtonFunctionhood("hood9");
  EXPECT_EQ(w.shown(w.shop->hoods), "0010") << "no such hood: nothing changes";
  EXPECT_EQ(w.shop->hoodaply, "hood9") << "but the name is kept";
  EXPECT_EQ(game::VehicleSelection::hoodindex, 2);
  w.shop->ButtonFunctiointeriorlights("btn8");
  EXPECT_EQ(w.shown(w.shop->interior_lights), "00000001");
  w.shop->ButtonFunctiongcurtains("btn2");
  EXPECT_EQ(w.shown(w.shop->curtains), "010");
  EXPECT_EQ(customizationscript::indexno7, 1);
}

TEST(customizationscript, PartPurchasesWriteOneFlagPerItem) {
  using Preview = void (customizationscript::*)(const std::string&);
  using Buy = void (customizationscript::*)();
  struct Case {
    Preview preview;
    Buy buy;
    const char* button;
    const char* flag;
    // Both steel frames and headlights share "grills" with the grill lights, while interior lights
    // set neither shared flag.
    const char* kind_flag;  // "hoods" or "grills", or null
  };
  const Case cases[] = {
      {&customizationscript::ButtonFunctionhood, &customizationscript::BuyMethodhoods, "hood2",
       "hood1", "hoods"},
      {&customizationscript::ButtonFunctiongrilllights, &customizationscript::BuyMethodgrills,
       "btn3", "grill2", "grills"},
      {&customizationscript::ButtonFunctionsteelframes,
       &customizationscript::BuyMethodsteelgrillframe, "btn1", "steelf0", "grills"},
      {&customizationscript::ButtonFunctionmonumants, &customizationscript::BuyMethodmounumats,
       "btn4", "monmnt3", "grills"},
      {&customizationscript::ButtonFunctionheadlightframe,
       &customizationscript::BuyMethodheadlights, "btn3", "head2", "grills"},
      {&customizationscript::ButtonFunctionheadlightframe,
       &customizationscript::BuyMethodheadlights, "btn4", "head3", "grills"},
      {&customizationscript::ButtonFunctiointeriorlights,
       &customizationscript::BuyMethodinteriorlights, "btn4", "ilights3", nullptr},
      {&customizationscript::ButtonFunctiointeriorlights,
       &customizationscript::BuyMethodinteriorlights, "btn8", "ilights7", nullptr},
  };
  for (const Case& c : cases) {
    OldShop w;
    (w.shop->*c.preview)(c.button);
    (w.shop->*c.buy)();
    EXPECT_EQ(w.get(c.flag), 1) << c.button << " -> " << c.flag;
    EXPECT_EQ(w.get("coins"), 0) << "parts are free";
    if (c.kind_flag) {
      EXPECT_EQ(w.get(c.kind_flag), 1);
    }
    // Adding both shared flags catches a purchase that sets the wrong one as well: the sum is 1
    // for a part with a kind flag and 0 for interior lights.
    EXPECT_EQ(w.get("grills") + w.get("hoods"), c.kind_flag ? 1 : 0);
  }
  OldShop w;
  w.shop->ButtonFunctiointeriorlights("btn6");
  w.shop->BuyMethodinteriorlights();
  EXPECT_EQ(customizationscript::indexno6, 5);
  // Only the lock at index 5 goes, matching "btn6"; its neighbours stay shown.
  EXPECT_EQ(w.shown(w.shop->lockinteriorlights), "11111011");
}

TEST(customizationscript, PartPurchasesNeedSlot1AndCoinsNotBelowZero) {
  OldShop w({{"car1", 1}});
  // Slot 2 is owned through "car1", so this call really makes it current. That isolates the slot
  // rule: the refusal below is not caused by coins.
  w.shop->CarNumber(2);
  w.shop->ButtonFunctionhood("hood1");
  w.shop->BuyMethodhoods();
  EXPECT_EQ(w.get("hood0"), 0) << "paint slot 2 on show: nothing";
  w.shop->CarNumber(1);
  // Parts cost nothing, so the limit lies between -1 and 0 coins. The preview made earlier is
  // still the pending choice, so no new one is needed before these two purchases.
  w.store->set_int("coins", -1);
  w.shop->BuyMethodhoods();
  EXPECT_EQ(w.get("hood0"), 0);
  EXPECT_TRUE(w.message->shown_self());
  w.store->set_int("coins", 0);
  w.shop->BuyMethodhoods();
  EXPECT_EQ(w.get("hood0"), 1);
  EXPECT_EQ(w.shown(w.shop->lockhoods), "0111");

  // Before any preview a purchase marks nothing.
  OldShop fresh;
  // No grill light was chosen, so there is no index to unlock, and all three locks must stay
  // shown.
  fresh.shop->BuyMethodgrills();
  EXPECT_EQ(fresh.shown(fresh.shop->lockgrilllights), "111");
}

TEST(customizationscript, CameraButtonsCutStraightToTheirStation) {
  OldShop w;
  // The position is compared without running a frame, so the cut has to happen inside the call.
  // "interiorcam" leads to station 2 at x = 2, and an unknown name leaves the camera there.
  w.shop->ButtonFunctioncam("interiorcam");
  EXPECT_EQ(w.camera->position(), glm::vec3(2, 2, -5));
  w.shop->ButtonFunctioncam("nowhere");
  EXPECT_EQ(w.camera->position(), glm::vec3(2, 2, -5));
}

// A hood bought here is owned in the semi-truck showroom.
TEST(customizationscript, AHoodBoughtHereShowsAsOwnedInTheShowroom) {
  OldShop w;
  w.shop->ButtonFunctionhood("hood2");
  w.shop->BuyMethodhoods();
  ASSERT_EQ(w.get("hood1"), 1);
  // The static index left by the preview is what the showroom opens on, so hood 1 is the one whose
  // price label is read below.
  ASSERT_EQ(game::VehicleSelection::hoodindex, 1);

  engine::Label* hood_price = nullptr;
  engine::Entity* hood_buy = nullptr;
  // Loading the showroom in the same world keeps the store and the statics, which carry the
  // purchase from one scene to the other.
  w.load([&](engine::Scene& sc) {
    auto& vs = sc.create("Showroom").add<game::VehicleSelection>();
    auto obj = [&](const std::string& name) -> engine::Entity& { return sc.create(name); };
    vs.Panel = {obj("NotEnough"), obj("Bought")};
    vs.Vehicle = {obj("Truck0")};
    vs.VehiclePrice = {0};
    for (int i = 0; i < 4; ++i) {
      vs.hoods.push_back(obj("ShowHood" + std::to_string(i)));
      vs.lockhoods.push_back(obj("ShowHoodLock" + std::to_string(i)));
      vs.hoodprice.push_back(2500);
    }
    vs.lockImage = obj("TruckLock");
    vs.buyButton = obj("BuyTruck");
    vs.selectButton = obj("Select");
    hood_buy = &obj("BuyHood");
    vs.buybtnhoods = *hood_buy;
    vs.totalCoins = obj("Cash").add<engine::Label>();
    vs.price = obj("TruckPrice").add<engine::Label>();
    hood_price = &obj("HoodPrice").add<engine::Label>();
    vs.hoodvalue = *hood_price;
  });
  w.frames(1);
  // The label reads "Owned" instead of the 2500 set for each hood above, and the buy button is
  // gone.
  EXPECT_EQ(hood_price->text, "Owned");
  EXPECT_FALSE(hood_buy->shown_self());
}

}  // namespace
