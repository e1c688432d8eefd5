#include <gtest/gtest.h>

#include "tests/e2e/play.h"

namespace {

using testing_support::GameRun;
using testing_support::Play;

// From the main menu into the showroom.
constexpr const char* kToTheShowroom =
    "wait-scene MainMenu 10\n"
    "tap PlayButton\n"
    "wait 3.2\n"
    "tap CareerButton\n"
    "wait 3.2\n";

// The second truck costs 20000: the cash it takes is all or nothing.
TEST(SemiCareer, ATruckBoughtWithExactlyItsPriceLeavesNoCash) {
  struct Case {
    const char* cash;
    std::vector<std::string> shown;
    long long cash_after;
    bool owned;
  };
  const Case cases[] = {
      {"20000",
       {"PurchasedPanel shown", "Cash \"0\"", "TruckPrice \"Owned\"", "TotalCash = 0",
        "Vehicle1 = 1"},
       0,
       true},
      {"19999",
       {"NotEnoughCashPanel shown", "Cash \"19999\"", "TruckPrice \"20000\"", "TotalCash = 19999",
        "Vehicle1 = 0"},
       19999,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    Play p;
    ASSERT_TRUE(p.set("one", "int", "1"));
    ASSERT_TRUE(p.set("TotalCash", "int", c.cash));
    GameRun run = p.run(std::string(kToTheShowroom) +
                        "tap RightButton\n"
                        "tap BuyButton\n"
                        "print-shown PurchasedPanel\n"
                        "print-shown NotEnoughCashPanel\n"
                        "print-label Cash\n"
                        "print-label TruckPrice\n"
                        "print-key TotalCash int\n"
                        "print-key Vehicle1 int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& line : c.shown)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    auto saved = p.read();
    EXPECT_EQ(saved.integrity(), "ok");
    EXPECT_EQ(saved.get_int("TotalCash"), c.cash_after);
    EXPECT_EQ(saved.get_int("Vehicle1").has_value(), c.owned);
  }
}

}  // namespace
