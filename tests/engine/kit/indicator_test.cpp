/*
 * Tests the turn indicators first by themselves, as states changed by button presses and lamps
 * that blink with time, and then through a vehicle, where a press also reaches an overridable hook
 * and a listener. The last part checks that the input mode is shared by the vehicles of one
 * runtime and not between runtimes.
 */
#include <gtest/gtest.h>

#include "engine/kit/driving_settings.h"
#include "engine/kit/turn_indicators.h"
#include "tests/support/road_world.h"

using engine::Indicator;
using engine::IndicatorButton;

TEST(TurnIndicators, EachButtonTogglesItsOwnStateAndTheLampsBlink) {
  struct Case {
    Indicator before;
    IndicatorButton button;
    Indicator after;
  };
  // Pressing the button of the current state turns the indicators off, while another button goes
  // straight to its own state without passing through off.
  const Case cases[] = {
      {Indicator::kOff, IndicatorButton::kLeft, Indicator::kLeft},
      {Indicator::kLeft, IndicatorButton::kLeft, Indicator::kOff},
      {Indicator::kRight, IndicatorButton::kLeft, Indicator::kLeft},
      {Indicator::kHazard, IndicatorButton::kRight, Indicator::kRight},
      {Indicator::kRight, IndicatorButton::kHazard, Indicator::kHazard},
      {Indicator::kHazard, IndicatorButton::kHazard, Indicator::kOff},
  };
  for (const Case& c : cases) {
    engine::TurnIndicators t;
    t.set(c.before);
    EXPECT_EQ(t.press(c.button), c.after);
  }
  engine::TurnIndicators t;
  t.set(Indicator::kLeft);
  // The first argument picks the side, true for left, and the second is the time. At 0.1 the blink
  // is in its lit half, so the left lamp is on and the right one stays dark.
  EXPECT_TRUE(t.lit(true, 0.1));
  EXPECT_FALSE(t.lit(true, 0.5)) << "off for the second half of each blink";
  EXPECT_FALSE(t.lit(false, 0.1));
  t.set(Indicator::kHazard);
  EXPECT_TRUE(t.lit(true, 0.1) && t.lit(false, 0.1));
}

// The game extends the dashboard buttons by overriding the hook.
struct TintingTruck : engine::Vehicle {
  std::vector<std::string> seen;
  void indicator_pressed(IndicatorButton b, Indicator before, Indicator after) override {
    seen.push_back(std::to_string(static_cast<int>(b)) + ":" +
                   std::to_string(static_cast<int>(before)) + ">" +
                   std::to_string(static_cast<int>(after)));
    // Passes the press on to the base class, so the override adds to the normal handling instead
    // of replacing it.
    engine::Vehicle::indicator_pressed(b, before, after);
  }
};

TEST(Vehicle, DashboardIndicatorButtonsCallTheHookWithTheStateBeforeAndAfter) {
  testing_support::PhysicsWorld w;
  TintingTruck* truck = nullptr;
  engine::Vehicle* other = nullptr;
  w.load([&](engine::Scene& sc) {
    truck = &sc.create("Truck").add<TintingTruck>();
    other = &sc.create("Other").add<engine::Vehicle>();
  });
  int listened = 0;
  truck->on_indicator = [&](IndicatorButton, Indicator, Indicator) { ++listened; };
  truck->press_indicator(IndicatorButton::kLeft);
  truck->press_indicator(IndicatorButton::kLeft);
  truck->press_indicator(IndicatorButton::kHazard);
  // Each entry reads button:before>after in enum numbers. The left button goes from off (0) to
  // left (1) and back, then the hazard button (2) goes from off to hazard (3).
  EXPECT_EQ(truck->seen, (std::vector<std::string>{"0:0>1", "0:1>0", "2:0>3"}));
  EXPECT_EQ(listened, 3);
  EXPECT_EQ(truck->indicator(), Indicator::kHazard);

  // The input mode is one setting for every vehicle of the runtime.
  truck->set_input_mode(engine::InputMode::kTilt);
  EXPECT_EQ(other->input_mode(), engine::InputMode::kTilt);
  EXPECT_EQ(engine::DrivingSettings::of(w.rt).input_mode(), engine::InputMode::kTilt);
  // Created while w is still alive and set to tilt, so a setting shared by the whole process would
  // show up here.
  testing_support::PhysicsWorld fresh;
  EXPECT_EQ(engine::DrivingSettings::of(fresh.rt).input_mode(), engine::InputMode::kButtons)
      << "another runtime has its own";
}
