#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/store/store.h"
#include "tests/e2e/career_script.h"
#include "tests/e2e/kill_seed.h"
#include "tests/support/play.h"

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
struct RunPlan {
  std::string script;
  std::vector<Career> states;
};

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
  constexpr int kKills = 50;
  constexpr int kKillsACareer = 10;
  const unsigned seed = kill_seed();
  SCOPED_TRACE("FW_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  const std::vector<LevelPlan> levels = semi_levels();
  ASSERT_EQ(levels.size(), 10u);

  int kills = 0, runs = 0, inconsistent = 0;
  std::map<size_t, int> landed;  // kills by how many of their run's states came before
  double longest = 0;            // seconds of the longest whole run so far
  for (int career = 1; kills < kKills; ++career) {
    Play p;
    ASSERT_TRUE(p.set("one", "int", "1"));
    ASSERT_TRUE(p.set("TotalCash", "int", "150000"));  // enough for every item
    Career now = career_of(p.read());
    for (int career_kills = 0; career_kills < kKillsACareer && kills < kKills;) {
      // Runs that end before their kill do not count; a script that keeps failing would.
      ASSERT_LT(runs, 3 * kKills) << "runs keep ending before their kill";
      RunPlan plan = plan_run(now, levels);
      ++runs;
      SCOPED_TRACE("career " + std::to_string(career) + ", run " + std::to_string(runs) + " from " +
                   describe(now));
      auto started = GameProcess::Clock::now();
      GameProcess game(p.args(plan.script));
      GameRun run;
      if (longest == 0) {
        run = game.finish();  // the first run of all is whole: it times the others
      } else {
        std::uniform_real_distribution<double> moment(0.0, longest);
        run = game.kill_at(started + std::chrono::duration_cast<GameProcess::Clock::duration>(
                                         std::chrono::duration<double>(moment(random))));
      }
      std::chrono::duration<double> took = GameProcess::Clock::now() - started;
      if (run.killed) {
        ++kills;
        ++career_kills;
      } else {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("CompletePanel shown"), std::string::npos) << run.out;
        longest = std::max(longest, took.count());
      }
      EXPECT_EQ(lines_with(run.err, "save:"), 0) << run.err;

      SaveReader saved = p.read();
      EXPECT_EQ(saved.integrity(), "ok");
      Career after = career_of(saved);
      auto at = std::find(plan.states.begin(), plan.states.end(), after);
      bool whole = at != plan.states.end() && (run.killed || at + 1 == plan.states.end());
      if (!whole) {
        ++inconsistent;
        ADD_FAILURE() << "left " << describe(after) << (run.killed ? " after a kill" : "");
      } else if (run.killed) {
        ++landed[static_cast<size_t>(at - plan.states.begin())];
      }
      // The game's own store opens it as it is: nothing to move aside.
      std::string message;
      auto store = engine::Store::open(p.save, &message);
      ASSERT_TRUE(store) << message;
      EXPECT_EQ(message, "");
      EXPECT_EQ(store->get_int("TotalCash"), after.cash);
      now = after;
    }
  }
  std::string where;
  for (auto [states, n] : landed)
    where += " " + std::to_string(n) + " at step " + std::to_string(states);
  std::cout << "kills: " << kills << " in " << runs << " runs (seed " << seed
            << "); inconsistent saves: " << inconsistent << "; kills by saved steps:" << where
            << "\n";
  EXPECT_EQ(kills, kKills);
  EXPECT_EQ(inconsistent, 0);
}

}  // namespace
