#include <gtest/gtest.h>

#include <set>

#include "tests/e2e/city_script.h"
#include "tests/e2e/kill_harness.h"

namespace {

using namespace testing_support;

// What a purchase, a payment or a reward of the city career changes in a save.
struct CityCareer {
  long long coins = 0;
  std::set<int> finished;       // missions whose "l" key (1-based) is 1
  std::set<std::string> owned;  // "car1" ... "car4", "paintslot2" ... "paintslot5", hood locks
  bool operator==(const CityCareer&) const = default;
};

std::string describe(const CityCareer& c) {
  std::string s = "coins " + std::to_string(c.coins) + ", finished";
  for (int m : c.finished) s += " l" + std::to_string(m);
  s += ", owned";
  for (const auto& item : c.owned) s += " " + item;
  return s;
}

constexpr int kTrucks = 5;
constexpr int kTruckPrices[kTrucks + 1] = {0, 0, 45000, 55000, 62000, 68000};
constexpr int kSlotPrice = 3000;
constexpr int kHoods = 4;  // hood n costs 100 n coins

std::string car_key(int truck) { return "car" + std::to_string(truck - 1); }
std::string paint_key(int slot) { return "paintslot" + std::to_string(slot); }
std::string hood_key(int item, int truck) {
  return std::to_string(item - 1) + "_hoodLockTruck_" + std::to_string(truck - 1);
}

CityCareer city_career_of(const SaveReader& save) {
  CityCareer c;
  c.coins = save.get_int("coins").value_or(0);
  for (int m = 1; m <= 30; ++m)
    if (save.get_int("l" + std::to_string(m)) == 1) c.finished.insert(m);
  for (int k = 2; k <= kTrucks; ++k) {
    if (save.get_int(car_key(k)) == 1) c.owned.insert(car_key(k));
    if (save.get_int(paint_key(k)) == 1) c.owned.insert(paint_key(k));
  }
  for (int t = 1; t <= kTrucks; ++t) {
    for (int i = 1; i <= kHoods; ++i)
      if (save.get_int(hood_key(i, t)) == 1) c.owned.insert(hood_key(i, t));
  }
  return c;
}

using RunPlan = KillPlan<CityCareer>;

// In the garage menu's store: the next truck the coins buy (the store then
// shows it, and still does back from the garage), a paint slot not yet
// owned, and in the garage a hood for the truck on show. Each purchase is
// one saved step. A purchase always leaves `reserve` coins, what the
// mission's stops cost, so no run is stranded at an unpaid pump.
void shop(RunPlan& plan, CityCareer& c, int mission, long long reserve) {
  plan.script += "wait-scene Menu 10\nwait 0.2\ntap PlayButton\n";
  int shown = 1;
  for (int k = 2; k <= kTrucks; ++k) {
    if (c.owned.count(car_key(k)) || c.coins - kTruckPrices[k] < reserve) continue;
    for (int i = 1; i < k; ++i) plan.script += "tap StoreRightButton\n";
    plan.script += "tap BuyTruckButton\ntap TruckConfirmYes\n";
    c.coins -= kTruckPrices[k];
    c.owned.insert(car_key(k));
    plan.states.push_back(c);
    shown = k;
    break;
  }
  for (int k = 2; k <= kTrucks; ++k) {
    if (c.owned.count(paint_key(k)) || c.coins - kSlotPrice < reserve) continue;
    std::string n = std::to_string(k);
    plan.script += "tap PaintShopButton\ntap PaintSlot" + n + "\ntap BuyPaint" + n +
                   "\ntap PaintCloseButton\n";
    c.coins -= kSlotPrice;
    c.owned.insert(paint_key(k));
    plan.states.push_back(c);
    break;
  }
  for (int i = 1; i <= kHoods; ++i) {
    if (c.owned.count(hood_key(i, shown)) || c.coins - 100 * i < reserve) continue;
    plan.script +=
        "tap CustomizeButton\nwait-scene Garage 5\nwait 0.3\ntap HoodKind\ntap HoodItem" +
        std::to_string(i) +
        "\ntap PartBuyButton\ntap PartSelectButton\ntap BackButton\n"
        "wait-scene Menu 5\nwait 0.2\ntap PlayButton\n";
    c.coins -= 100 * i;
    c.owned.insert(hood_key(i, shown));
    plan.states.push_back(c);
    break;
  }
  // The truck on show is owned: on to the mission through its job panels.
  plan.script += "tap SelectTruckButton\ntap CareerModeButton\ntap Mission" +
                 std::to_string(mission + 1) +
                 "\ntap AcceptJobButton\n"
                 "tap StartJobButton\nwait-scene city 10\nwait 0.5\n";
}

// The first mission with both a fuel stop and a toll: early missions are the
// short ones, so the test's time goes on kills, not driving.
int mission_with_fuel_and_toll(const std::vector<CityPlan>& missions) {
  for (size_t k = 0; k < missions.size(); ++k)
    if (!missions[k].fuel.empty() && !missions[k].toll.empty()) return static_cast<int>(k);
  return -1;
}

// One run: shopping in the garage menu, then that mission with its fuel stop
// and toll paid in coins, to its reward with its mission's mark.
RunPlan plan_run(const CityCareer& now, const std::vector<CityPlan>& missions, int index) {
  RunPlan plan;
  CityCareer c = now;
  plan.states.push_back(c);
  const CityPlan& mission = missions[static_cast<size_t>(index)];
  const long long reserve = static_cast<long long>(mission.fuel.size()) * kTankPrice +
                            static_cast<long long>(mission.toll.size()) * kTollPrice;
  shop(plan, c, index, reserve);
  plan.script += drive_mission(index, mission, true);
  for (size_t i = 0; i < mission.fuel.size(); ++i) {
    c.coins -= kTankPrice;
    plan.states.push_back(c);
  }
  for (size_t i = 0; i < mission.toll.size(); ++i) {
    c.coins -= kTollPrice;
    plan.states.push_back(c);
  }
  c.coins += mission.reward;
  c.finished.insert(index + 1);
  plan.states.push_back(c);
  return plan;
}

// The game is killed at random moments of city runs that buy trucks, paint
// slots and hoods, pay for fuel and tolls and finish missions, careers of ten kills each on a fresh
// save. After every kill the save opens as it is and holds the state before or after each purchase,
// payment and reward, never one half done, never a reward twice.
TEST(Kill, FiftyKillsOfTheCityCareerLeaveNoHalfDonePurchaseOrReward) {
  const std::vector<CityPlan> missions = city_missions();
  ASSERT_EQ(missions.size(), 30u);
  // The run pays one tank and one toll.
  const int mission = mission_with_fuel_and_toll(missions);
  ASSERT_GE(mission, 0);
  ASSERT_EQ(missions[static_cast<size_t>(mission)].fuel.size(), 1u);
  ASSERT_EQ(missions[static_cast<size_t>(mission)].toll.size(), 1u);
  KillCareer<CityCareer> career;
  career.name = "city kills";
  career.extra = {"--career", "city"};
  career.fresh = [mission](Play& p) {
    ASSERT_TRUE(p.set("privacy", "int", "1"));
    ASSERT_TRUE(p.set("startscene", "int", "1"));
    ASSERT_TRUE(p.set("coins", "int", "130000"));  // two trucks, slots, hoods, tanks and tolls
    // The missions before it finished, so that it is open.
    for (int k = 1; k <= mission; ++k) ASSERT_TRUE(p.set("l" + std::to_string(k), "int", "1"));
  };
  career.read = city_career_of;
  career.plan = [&missions, mission](const CityCareer& now) {
    return plan_run(now, missions, mission);
  };
  career.describe = describe;
  career.finished = [](const std::string& out) {
    return lines_with(out, "CompletePanel shown") == 1;
  };
  career.money_key = "coins";
  career.money = [](const CityCareer& c) { return c.coins; };
  fifty_kills(career);
}

}  // namespace
