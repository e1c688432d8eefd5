/*
 * These tests check that a truck's saved part choices are put back on its model when the scene
 * starts. DressedTruck writes the saves, loads one fixture truck with hidden variants and runs a
 * frame; the tests then compare the indexes of the visible items in each list. Two older start-up
 * scripts, each driven by a single saved key, are checked in the same way on a pair of trucks.
 */
#include "game/customization/truckcustomization.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/runtime/log.h"
#include "game/class_values.h"
#include "game/core/keys.h"
#include "game/customization/part_kinds.h"
#include "game/customization/scrip2.h"
#include "game/customization/script1.h"
#include "game/customization/store.h"
#include "tests/game/customization/truck_fixture.h"
#include "tests/support/test_world.h"

using testing_support::fixture_truck;
using testing_support::shown_items;
using testing_support::TestWorld;
namespace keys = game::keys;

namespace {

// The selected truck's model with its own truckcustomization; the scene starts
// after `saved` is in the store.
struct DressedTruck : TestWorld {
  // Filled in while the scene loads; it refers to the record on the truck's root entity.
  game::truckObj* rec = nullptr;
  explicit DressedTruck(const std::map<std::string, int>& saved, int car_number,
                        int shown_at_load = -1) {
    // The reset comes first because it would undo the carNumber set on the next line. Both that
    // number and the saves must be ready before load, since the component acts on them at
    // start-up.
    game::reset_class_values();
    game::store::carNumber = car_number;
    for (auto& [k, v] : saved) store->set_int(k, v);
    load([&](engine::Scene& sc) {
      rec = &fixture_truck(sc, "Truck");
      // With the default of -1 nothing is shown beforehand. Otherwise the item at this index is
      // shown in all five per-truck lists before the component exists.
      if (shown_at_load >= 0)
        for (auto* list : {&rec->hoods, &rec->grillLights, &rec->steelFrames, &rec->headLights,
                           &rec->interiorLights})
          (*list)[shown_at_load]->set_shown(true);
      // The component receives the same part lists as the record, so what it shows can be read
      // back through rec.
      auto& tc = rec->entity().add<game::truckcustomization>();
      tc.hoods = rec->hoods;
      tc.grillights = rec->grillLights;
      tc.steelframes = rec->steelFrames;
      tc.headlightframes = rec->headLights;
      tc.interior_lights = rec->interiorLights;
      tc.monuments = rec->monuments;
      tc.curtains = rec->curtains;
    });
    frames(1);
  }
  // A part kind holds a pointer to a member of truckObj, which lets one loop reach each of the
  // lists.
  const game::truckObj::Parts& list(int kind) const { return (*rec).*game::part_kind(kind).parts; }
};

TEST(truckcustomization, AppliesTheSavedChoiceOfEachKindOnTheSelectedTruck) {
  using Saved = std::function<std::map<std::string, int>(const game::PartKind&, int t)>;
  // The saves are a function and not a fixed map because the key names and the lock code depend on
  // the kind and the truck index.
  struct Case {
    const char* what;
    Saved saved;
    std::vector<int> shown;
    int shown_at_load = -1;
  };
  const Case cases[] = {
      {"a fresh save shows nothing", [](auto&, int) { return std::map<std::string, int>{}; }, {}},
      {"item 0 bought, never selected, shows",
       [](auto& k, int t) {
         // No current index is saved here, which counts as index 0, so owning item 0 is enough to
         // show it.
         return std::map<std::string, int>{{k.lock(0, t), k.code}};
       },
       {0}},
      {"the selected, bought item shows",
       [](auto& k, int t) {
         return std::map<std::string, int>{{k.current(t), 2}, {k.lock(2, t), k.code}};
       },
       {2}},
      {"a current index without its lock shows nothing, other items owned or not",
       [](auto& k, int t) {
         // Item 2 is chosen but not owned. There is no fallback to item 0, although that one is
         // owned.
         return std::map<std::string, int>{
             {k.current(t), 2}, {k.lock(0, t), k.code}, {k.lock(1, t), k.code}};
       },
       {}},
      {"a lock holding another kind's code does not count",
       [](auto& k, int t) {
         // The expression gives the next code and wraps at the end, 1 to 2 and 5 to 1, so it never
         // equals the kind's own code.
         return std::map<std::string, int>{{k.current(t), 1}, {k.lock(1, t), k.code % 5 + 1}};
       },
       {}},
      {"another truck's keys are not read",
       [](auto& k, int) {
         return std::map<std::string, int>{{k.current(0), 1}, {k.lock(1, 0), k.code}};
       },
       {}},
      {"it only shows: an item shown at load stays beside the applied one",
       [](auto& k, int t) {
         return std::map<std::string, int>{{k.current(t), 3}, {k.lock(3, t), k.code}};
       },
       {1, 3},
       1},
      {"an index past the list skips the kind",
       [](auto& k, int t) {
         // The fixture has items 0 to 3, so 4 is the first index past the end, and even a matching
         // lock must not make it usable.
         return std::map<std::string, int>{{k.current(t), 4}, {k.lock(4, t), k.code}};
       },
       {}},
      {"a negative index skips the kind",
       [](auto& k, int t) {
         return std::map<std::string, int>{{k.current(t), -1}};
       },
       {}},
  };
  for (const Case& c : cases) {
    for (int kind = 0; kind < game::kPartKindCount; ++kind) {
      const game::PartKind& k = game::part_kind(kind);
      // Truck 2: its keys use truck index 1.
      DressedTruck w(c.saved(k, 1), 2, c.shown_at_load);
      // Each run reads all five lists, so a choice applied to the wrong kind fails as well.
      for (int other = 0; other < game::kPartKindCount; ++other) {
        std::vector<int> expected = other == kind ? c.shown : std::vector<int>{};
        // The other kinds have no saves, so they keep just the item that was shown at load.
        if (c.shown_at_load >= 0 && other != kind) expected = {c.shown_at_load};
        EXPECT_EQ(shown_items(w.list(other)), expected)
            << c.what << ", " << k.name << " set, " << game::part_kind(other).name << " read";
      }
    }
  }
}

TEST(truckcustomization, ABadSavedIndexSkipsOnlyItsKindAndSaysSo) {
  game::PartKind hood = game::part_kind(game::kHoods);
  game::PartKind ilight = game::part_kind(game::kInteriorLights);
  // The lock for hood 9 holds the right code, so only the range check can reject it. The interior
  // light has a lock and no current index, which selects item 0.
  DressedTruck w({{hood.current(0), 9}, {hood.lock(9, 0), 1}, {ilight.lock(0, 0), 5}}, 1);
  EXPECT_EQ(shown_items(w.rec->hoods), std::vector<int>{});
  EXPECT_EQ(shown_items(w.rec->interiorLights), std::vector<int>{0}) << "later kinds still apply";
  EXPECT_TRUE(w.log().contains("saved hood 9 is not one of its 4"));
  EXPECT_FALSE(w.log().contains("fault")) << "the start-up ran to its end";
}

TEST(truckcustomization, CurtainsAndOrnamentsAreNotReapplied) {
  DressedTruck w({{keys::curtains_lock(0), 1}, {keys::monumant_lock(0), 1}}, 1);
  EXPECT_TRUE(shown_items(w.rec->curtains).empty());
  EXPECT_TRUE(shown_items(w.rec->monuments).empty());
}

// The two old start-up preferences.
TEST(scrip2AndScript1, ShowItem1OfTheSelectedTruckOnlyWhenTheOldKeyHolds1) {
  struct Case {
    const char* key;
    int value;
    bool grill;  // scrip2 and its grill light, or Script1 and its steel frame
    const char* line;
  };
  // The value must be exactly 1: both 0 and 2 leave the items hidden and write no line to the log.
  const Case cases[] = {
      {"currentgrill", 1, true, "prefrenceget1"}, {"currentgrill", 0, true, nullptr},
      {"currentgrill", 2, true, nullptr},         {"currentsteelframe", 1, false, "prefs2"},
      {"currentsteelframe", 0, false, nullptr},
  };
  for (const Case& c : cases) {
    game::reset_class_values();
    // Selects the second truck, so the first one must stay untouched.
    game::store::carNumber = 2;
    TestWorld w;
    w.store->set_int(c.key, c.value);
    game::truckObj* trucks[2];
    w.load([&](engine::Scene& sc) {
      trucks[0] = &fixture_truck(sc, "Truck1");
      trucks[1] = &fixture_truck(sc, "Truck2");
      engine::Entity& e = sc.create("Prefs");
      if (c.grill)
        e.add<game::scrip2>().trucks = {*trucks[0], *trucks[1]};
      else
        e.add<game::Script1>().trucks = {*trucks[0], *trucks[1]};
    });
    w.frames(1);
    auto list = [&](int t) -> auto& {
      return c.grill ? trucks[t]->grillLights : trucks[t]->steelFrames;
    };
    // The key acts as a switch and not as an index: it shows item 1 or nothing.
    std::vector<int> expected = c.line ? std::vector<int>{1} : std::vector<int>{};
    EXPECT_EQ(shown_items(list(1)), expected) << c.key << " = " << c.value;
    EXPECT_TRUE(shown_items(list(0)).empty());
    if (c.line) {
      EXPECT_TRUE(w.log().contains(c.line));
    }
  }
}

}  // namespace
