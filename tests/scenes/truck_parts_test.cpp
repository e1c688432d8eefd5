/*
 * Equips trucks through scenes::equip_city_truck inside a scene load callback and checks the parts
 * that come back in the CustomizableTruck handle. One test inspects the freshly built variants;
 * the other two write preferences into the store and look at which variants show after a frame.
 * Saved values and the static car number are therefore set before the scene loads. The class
 * values are static and outlive a world, so every test resets them first.
 */
#include "scenes/build/truck_parts.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/colour.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "game/customization/truck_obj.h"
#include "game/customization/truckcustomization.h"
#include "tests/support/test_world.h"

using testing_support::TestWorld;

namespace {

struct EquippedTruck : TestWorld {
  scenes::CustomizableTruck truck;
  // Kept as a member so that the record can be compared with this very material; shared pointers
  // compare by address, so an equal copy would not pass.
  engine::MaterialPtr body = std::make_shared<engine::Material>("Body");
  EquippedTruck() {
    game::reset_class_values();
    load([&](engine::Scene& sc) {
      engine::Entity& root = sc.create("Truck");
      truck = scenes::equip_city_truck(sc, root, scenes::TruckDims{}, "Truck1", body);
    });
  }
};

TEST(TruckParts, EveryKindHasItsVariantsHiddenUnderTheTruckEachADistinctShape) {
  EquippedTruck w;
  w.frames(1);
  const scenes::TruckParts& p = w.truck.parts;
  struct Kind {
    const std::vector<engine::Entity*>& list;
    size_t at_least;
  };
  const Kind kinds[] = {
      {p.hoods, 4},           {p.grill_lights, 3}, {p.steel_frames, 3}, {p.headlight_frames, 4},
      {p.interior_lights, 8}, {p.curtains, 3},     {p.ornaments, 4}};
  // Names are gathered across all the kinds, while the looks below start afresh for each kind: two
  // kinds may share a look, but no two variants a name.
  std::set<std::string> names;
  for (const Kind& k : kinds) {
    ASSERT_GE(k.list.size(), k.at_least);
    std::set<std::string> looks;
    for (engine::Entity* v : k.list) {
      EXPECT_FALSE(v->shown_self()) << v->name() << " hidden at load";
      EXPECT_EQ(v->parent()->name(), "Truck");
      EXPECT_TRUE(names.insert(v->name()).second) << v->name();
      std::vector<engine::MeshRenderer*> meshes;
      v->collect_in_children(meshes, true);
      ASSERT_FALSE(meshes.empty()) << v->name();
      // The look is a signature joined from every mesh in turn. Were two of eight lights alike,
      // the set would end with 7 entries against a list of 8.
      std::string look;
      // Shape and finish: the interior lights differ by colour alone.
      for (auto* m : meshes)
        look += std::string(engine::primitive_name(m->mesh)) + m->entity().name() +
                engine::Colour::hex(m->material().colour());
      looks.insert(look);
    }
    EXPECT_EQ(looks.size(), k.list.size()) << "no two variants of a kind alike";
  }
  // The interior lights light the cab, each its own colour.
  std::set<std::tuple<float, float, float>> colours;
  for (engine::Entity* v : p.interior_lights) {
    auto* light = v->get_in_children<engine::Light>(true);
    ASSERT_NE(light, nullptr) << v->name();
    EXPECT_EQ(light->type, engine::Light::Type::point);
    colours.insert({light->colour.r, light->colour.g, light->colour.b});
  }
  EXPECT_EQ(colours.size(), p.interior_lights.size());
  EXPECT_EQ(w.truck.record->mainBody, w.body);
  EXPECT_EQ(w.truck.record->hoods.count(), 4);
  EXPECT_EQ(w.truck.customization->interior_lights.count(), 8);
}

TEST(TruckParts, AnEquippedTruckPutsOnItsSavedPartsWhenSelected) {
  game::reset_class_values();
  game::store::carNumber = 1;
  TestWorld w;
  // The saved hood value 2 is the index expected to show in parts.hoods below. The light's entry
  // is 5 rather than 1, and light 0 is still expected on.
  w.store->set_int("0truck_currentHood", 2);
  w.store->set_int("2_hoodLockTruck_0", 1);
  w.store->set_int("0_ilightLocktruck_0", 5);
  scenes::CustomizableTruck truck;
  w.load([&](engine::Scene& sc) {
    engine::Entity& root = sc.create("Truck");
    truck = scenes::equip_city_truck(sc, root, scenes::TruckDims{}, "Truck1",
                                     std::make_shared<engine::Material>("Body"));
  });
  w.frames(1);
  // Going through the whole list also catches a second hood left on beside the chosen one.
  for (size_t i = 0; i < truck.parts.hoods.size(); ++i)
    EXPECT_EQ(truck.parts.hoods[i]->shown(), i == 2);
  EXPECT_TRUE(truck.parts.interior_lights[0]->shown());
  EXPECT_FALSE(truck.parts.curtains[0]->shown());
}

TEST(TruckParts, TheOldStartPreferencesDressTheSelectedTruck) {
  game::reset_class_values();
  // The car number counts from 1 and the vector from 0, so the selected truck is trucks[1].
  game::store::carNumber = 2;
  TestWorld w;
  w.store->set_int("currentgrill", 1);
  w.store->set_int("currentsteelframe", 1);
  std::vector<scenes::CustomizableTruck> trucks(2);
  w.load([&](engine::Scene& sc) {
    std::vector<game::truckObj*> records;
    for (int k = 0; k < 2; ++k) {
      engine::Entity& root = sc.create("Truck" + std::to_string(k + 1));
      trucks[k] =
          scenes::equip_city_truck(sc, root, scenes::TruckDims{}, "Truck" + std::to_string(k + 1),
                                   std::make_shared<engine::Material>("Body"));
      records.push_back(trucks[k].record);
    }
    // Added after the loop because it needs the records of both trucks, in truck order.
    scenes::add_start_preferences(sc, records);
  });
  w.frames(1);
  // The saved 1 picks the variant at index 1, on the selected truck; the same grill light on the
  // other truck must stay hidden.
  EXPECT_TRUE(trucks[1].parts.grill_lights[1]->shown());
  EXPECT_TRUE(trucks[1].parts.steel_frames[1]->shown());
  EXPECT_FALSE(trucks[0].parts.grill_lights[1]->shown());
  EXPECT_TRUE(w.log().contains("prefrenceget1"));
  EXPECT_TRUE(w.log().contains("prefs2"));
}

}  // namespace
