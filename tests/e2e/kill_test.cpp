#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/e2e/career_script.h"
#include "tests/e2e/kill_harness.h"

namespace {

using namespace testing_support;

// What a purchase or a reward changes in a save.
struct Career {
  long long cash = 0;
  long long progress = 0;
  std::set<std::string> owned;  // "Vehicle1" ... "Vehicle3", "hood0"
  bool operator==(const Career&) const = default;
};

std::string describe(const Career& c) {
  std::string s =
      "cash " + std::to_string(c.cash) + ", progress " + std::to_string(c.progress) + ", owned";
  for (const auto& item : c.owned) s += " " + item;
  return s;
}

Career career_of(const SaveReader& save) {
  Career c;
  c.cash = save.get_int("TotalCash").value_or(0);
  c.progress = save.get_int("semitruck").value_or(0);
  for (int k = 1; k <= 3; ++k)
    if (save.get_int("Vehicle" + std::to_string(k)) == 1)
      c.owned.insert("Vehicle" + std::to_string(k));
  if (save.get_int("hood0") == 1) c.owned.insert("hood0");
  return c;
}

// One run of a career: twice over, into the showroom, buy the cheapest item
// the cash allows, on to the current level, finish it and go home. Each
// purchase and each reward is one saved step, spread over the run, so a save
// the run leaves is in one of the states listed, in order.
using RunPlan = KillPlan<Career>;

void visit_showroom(RunPlan& plan, Career& c) {
  plan.script += kToTheShowroom;
  struct Item {
    std::string key;
    int price;
    int rights;  // browses from the first truck
  };
  const Item items[] = {{"hood0", kHoodPrice, 0},
                        {"Vehicle1", kTruckPrices[0], 1},
                        {"Vehicle2", kTruckPrices[1], 2},
                        {"Vehicle3", kTruckPrices[2], 3}};
  int back = 0;  // browses back to the first truck, always owned, so the select button is up
  for (const Item& item : items) {
    if (c.owned.count(item.key) || c.cash < item.price) continue;
    if (item.rights == 0) {
      plan.script += "tap BuyHoodButton\ntap HoodPurchasedOk\n";
    } else {
      for (int i = 0; i < item.rights; ++i) plan.script += "tap RightButton\n";
      plan.script += "tap BuyButton\ntap PurchasedOk\n";
      back = item.rights;
    }
    c.cash -= item.price;
    c.owned.insert(item.key);
    plan.states.push_back(c);
    break;
  }
  if (back == 0) {
    plan.script += "tap RightButton\n";
    back = 1;
  }
  for (int i = 0; i < back; ++i) plan.script += "tap LeftButton\n";
  plan.script += "tap SelectButton\nwait-scene LevelSelection 5\n";
}

void play_level(RunPlan& plan, Career& c, const std::vector<LevelPlan>& levels) {
  int level = static_cast<int>(std::min<long long>(c.progress, 9));
  const LevelPlan& l = levels[static_cast<size_t>(level)];
  plan.script += "tap Level" + std::to_string(level + 1) + "\nwait-scene GamePlay 10\nwait 0.1\n";
  plan.script += drive_level(level, l) + "print-shown CompletePanel\n";
  c.cash += l.reward;
  if (level >= c.progress) c.progress = level + 1;
  plan.states.push_back(c);
}

RunPlan plan_run(const Career& now, const std::vector<LevelPlan>& levels) {
  RunPlan plan;
  Career c = now;
  plan.states.push_back(c);
  for (int cycle = 0; cycle < 2; ++cycle) {
    if (cycle > 0) plan.script += "tap CompleteHomeButton\n";
    visit_showroom(plan, c);
    play_level(plan, c, levels);
  }
  return plan;
}

// The game is killed at random moments of runs that buy trucks and a hood and
// finish levels, careers of ten kills each on a fresh save. After every kill
// the save opens as it is, and holds the state before or after each purchase
// and each reward, never one half done.
TEST(Kill, FiftyKillsLeaveNoHalfDonePurchaseOrReward) {
  const std::vector<LevelPlan> levels = semi_levels();
  ASSERT_EQ(levels.size(), 10u);
  KillCareer<Career> career;
  career.name = "kills";
  career.fresh = [](Play& p) {
    ASSERT_TRUE(p.set("one", "int", "1"));
    ASSERT_TRUE(p.set("TotalCash", "int", "150000"));  // enough for every item
  };
  career.read = career_of;
  career.plan = [&levels](const Career& now) { return plan_run(now, levels); };
  career.describe = describe;
  career.finished = [](const std::string& out) {
    return out.find("CompletePanel shown") != std::string::npos;
  };
  career.money_key = "TotalCash";
  career.money = [](const Career& c) { return c.cash; };
  fifty_kills(career);
}

}  // namespace
