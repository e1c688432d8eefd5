#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "tests/e2e/kill_seed.h"
#include "tests/support/play.h"

namespace testing_support {

// A run's script and every state a save may be left in by it, in order.
template <class State>
struct KillPlan {
  std::string script;
  std::vector<State> states;
};

// One career the kill test plays over and over: how a fresh save is set up,
// how a save reads as a state, what a run from a state does, and how a whole
// run shows that it finished.
template <class State>
struct KillCareer {
  std::string name;                  // "kills", "city kills": the summary's first word
  std::vector<std::string> extra;    // more command-line flags for each run
  std::function<void(Play&)> fresh;  // sets up a fresh save
  std::function<State(const SaveReader&)> read;
  std::function<KillPlan<State>(const State&)> plan;
  std::function<std::string(const State&)> describe;
  std::function<bool(const std::string&)> finished;  // a whole run's output
  std::string money_key;                             // read back through the game's own store
  std::function<long long(const State&)> money;
};

// The game is killed at random moments of runs, careers of ten kills each on
// a fresh save. After every kill the save opens as it is, and holds one of its
// run's states, never one half done; a run that was not killed ends in its last.
template <class State>
void fifty_kills(const KillCareer<State>& career) {
  constexpr int kKills = 50;
  constexpr int kKillsACareer = 10;
  const unsigned seed = kill_seed();
  SCOPED_TRACE("FW_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);

  int kills = 0, runs = 0, inconsistent = 0;
  std::map<size_t, int> landed;  // kills by how many of their run's states came before
  double longest = 0;            // seconds of the longest whole run so far
  for (int careers = 1; kills < kKills; ++careers) {
    Play p;
    career.fresh(p);
    if (::testing::Test::HasFatalFailure()) return;
    State now = career.read(p.read());
    for (int career_kills = 0; career_kills < kKillsACareer && kills < kKills;) {
      // Runs that end before their kill do not count; a script that keeps failing would.
      ASSERT_LT(runs, 3 * kKills) << "runs keep ending before their kill";
      KillPlan<State> plan = career.plan(now);
      ++runs;
      SCOPED_TRACE("career " + std::to_string(careers) + ", run " + std::to_string(runs) +
                   " from " + career.describe(now));
      auto started = GameProcess::Clock::now();
      GameProcess game(p.args(plan.script, career.extra));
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
        EXPECT_TRUE(career.finished(run.out)) << run.out;
        longest = std::max(longest, took.count());
      }
      EXPECT_EQ(lines_with(run.err, "save:"), 0) << run.err;

      SaveReader saved = p.read();
      EXPECT_EQ(saved.integrity(), "ok");
      State after = career.read(saved);
      auto at = std::find(plan.states.begin(), plan.states.end(), after);
      bool whole = at != plan.states.end() && (run.killed || at + 1 == plan.states.end());
      if (!whole) {
        ++inconsistent;
        ADD_FAILURE() << "left " << career.describe(after) << (run.killed ? " after a kill" : "");
      } else if (run.killed) {
        ++landed[static_cast<size_t>(at - plan.states.begin())];
      }
      // The game's own store opens it as it is: nothing to move aside.
      std::string message;
      auto store = engine::Store::open(p.save, &message);
      ASSERT_TRUE(store) << message;
      EXPECT_EQ(message, "");
      EXPECT_EQ(store->get_int(career.money_key), career.money(after));
      now = after;
    }
  }
  std::string where;
  for (auto [states, n] : landed)
    where += " " + std::to_string(n) + " at step " + std::to_string(states);
  std::cout << career.name << ": " << kills << " in " << runs << " runs (seed " << seed
            << "); inconsistent saves: " << inconsistent << "; kills by saved steps:" << where
            << "\n";
  EXPECT_EQ(kills, kKills);
  EXPECT_EQ(inconsistent, 0);
}

}  // namespace testing_support
