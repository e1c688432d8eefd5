#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/core/paint.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "tests/scenes/semi_world.h"

using engine::Entity;
using testing_support::SemiWorld;

namespace {

// The cab shell of a truck's look, wherever under it the shell was put.
glm::vec4 cab_colour(Entity& truck) {
  for (Entity* c : truck.children()) {
    if (c->name() == "Cab")
      if (auto* r = c->get<engine::MeshRenderer>()) return r->material().colour();
    if (c->name() == "Head") return cab_colour(*c);
  }
  ADD_FAILURE() << "no cab under " << truck.name();
  return {};
}

}  // namespace

// One saved paint slot is what the selected truck wears wherever it is shown.
TEST(WornPaint, EachSlotIsWornInTheStoreThePaintShopTheGarageAndTheMission) {
  for (int slot = 1; slot <= game::kPaintSlots; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    SemiWorld w;
    for (const char* key : {"privacy", "startscene", "PaintOnce", "paintslots", "car1"})
      w.store->set_int(key, 1);
    w.store->set_int("Paint", slot);
    if (slot > 1) w.store->set_int("paintslot" + std::to_string(slot), 1);
    game::store::carNumber = 2;
    w.open("Menu");
    w.frames(2);
    // The parked fleet keeps its factory paint: truck 2's is the stock slot's.
    glm::vec4 factory = cab_colour(*w.get("Bay2").children()[0]);
    int entry = game::paint_of_slot(slot);
    glm::vec4 worn = entry >= 0 ? game::kPaintColours[entry].rgba : factory;

    w.tap("PlayButton");
    Entity& on_show = *w.get("StoreTrucks").children()[1];
    ASSERT_TRUE(on_show.shown());
    EXPECT_EQ(cab_colour(on_show), worn) << "store";
    w.tap("PaintShopButton");
    Entity& painted = *w.get("PaintModel").children()[1];
    EXPECT_TRUE(painted.shown()) << "the paint shop shows the truck it paints";
    EXPECT_FALSE(w.get("PaintModel").children()[2]->shown());
    EXPECT_EQ(cab_colour(painted), worn) << "paint shop";

    w.open("Garage");
    w.frames(2);
    EXPECT_EQ(cab_colour(w.get("GarageTruck2")), worn) << "Garage";

    w.open("city");
    w.frames(2);
    EXPECT_EQ(cab_colour(w.get("Truck2")), worn) << "city";
  }
}

// Buying a slot repaints the truck on show in the store at once.
TEST(WornPaint, ASlotBoughtInThePaintShopIsOnTheStoresTruckWhenTheShopCloses) {
  SemiWorld w;
  for (const char* key : {"privacy", "startscene"}) w.store->set_int(key, 1);
  w.store->set_int("coins", 3000);
  w.open("Menu");
  w.frames(2);
  w.tap("PlayButton");
  w.tap("PaintShopButton");
  w.tap("PaintSlot4");
  w.tap("BuyPaint4");
  w.tap("PaintCloseButton");
  EXPECT_EQ(w.store->get_int("Paint"), 4);
  EXPECT_EQ(cab_colour(*w.get("StoreTrucks").children()[0]),
            game::kPaintColours[game::paint_of_slot(4)].rgba);
}
