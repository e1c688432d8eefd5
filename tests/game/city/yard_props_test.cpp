/*
 * Checks small yard and truck props: a forklift's fork, a map marker, a blinking arrow sign,
 * headlight mode buttons and a brake. A test fills in the script's references during
 * TestWorld::load, then presses, shows or calls something and compares the outcome. Several props
 * pick their truck through the static store::carNumber, which counts from 1 while the lists count
 * from 0, so number 2 means entry 1. The tests that set it reset the class values before and
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/body.h"
#include "game/city/brake.h"
#include "game/city/head_lights_dark.h"
#include "game/city/head_lights_dim.h"
#include "game/city/head_lights_off.h"
#include "game/city/lifter_up_down.h"
#include "game/city/moving_arrows.h"
#include "game/city/tractor_point.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "tests/support/test_world.h"

using engine::Entity;
using testing_support::TestWorld;

TEST(LifterUpDown, TheForkMovesWhileOneButtonIsHeldAndStopsOnItsMarker) {
  struct Case {
    const char* what;
    void (game::LifterUpDown::*press)();
    bool both;
    float y_after_half_second;
    float y_after_four_seconds;
  };
  // Fork at 1, markers at 3 and 0; 1 unit a second.
  const Case cases[] = {
      {"up", &game::LifterUpDown::LifterUpPress, false, 1.5f, 3.0f},
      {"down", &game::LifterUpDown::LifterDownPress, false, 0.5f, 0.0f},
      {"both held through a missed release", &game::LifterUpDown::LifterUpPress, true, 1.0f, 1.0f},
      {"neither", nullptr, false, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld w;
    game::LifterUpDown* lift = nullptr;
    Entity* fork = nullptr;
    w.load([&](engine::Scene& sc) {
      fork = &sc.create("Fork");
      fork->set_local_position({0, 1, 0});
      Entity& top = sc.create("Top");
      top.set_local_position({0, 3, 0});
      Entity& bottom = sc.create("Bottom");
      lift = &sc.create("Forklift").add<game::LifterUpDown>();
      lift->speed = 1.0f;
      lift->fork = fork;
      lift->targetUp = &top;
      lift->targetDown = &bottom;
    });
    // A slowed clock is set after loading, so the script's start must put it back to 1 on the
    // first frame. The timings below depend on this: at 0.3 the fork would cover less than a third
    // of the distance.
    w.rt.clock().set_time_scale(0.3);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 1.0f) << "starting sets the time scale to 1";
    if (c.press) (lift->*c.press)();
    // Set directly, without a press, to hold both directions at once; they then cancel and the
    // fork stays at 1.
    if (c.both) lift->down = true;
    w.frames(30);
    EXPECT_NEAR(fork->position().y, c.y_after_half_second, 1e-4f);
    // Makes 240 frames, or four seconds, in all. Going up takes 2 seconds and going down 1, so the
    // fork has long been at its marker and must have stayed there.
    w.frames(210);
    EXPECT_FLOAT_EQ(fork->position().y, c.y_after_four_seconds) << "on the marker, no overshoot";
    // Releasing the up button clears both directions, including a down that was pressed or left
    // over.
    lift->LifterUpRelease();
    EXPECT_FALSE(lift->up || lift->down);
  }
}

TEST(TractorPoint, FollowsTheSelectedTruckAtAFixedHeightLevel) {
  game::reset_class_values();
  TestWorld w;
  Entity* marker = nullptr;
  w.load([&](engine::Scene& sc) {
    marker = &sc.create("Marker");
    auto& tp = marker->add<game::TractorPoint>();
    for (int i = 0; i < 3; ++i) {
      Entity& t = sc.create("Truck" + std::to_string(i));
      t.set_local_position({10.0f * i, 5.0f + i, 3.0f});
      tp.Truck.push_back(&t);
    }
  });
  game::store::carNumber = 2;
  Entity& truck = *w.rt.scene().find("Truck1");
  truck.set_euler({-12, 35, 4});  // climbing a slope, heading 35
  w.frames(1);
  // x and z come from the truck, while y is the fixed 1436 and not the truck's own height of 6. Of
  // the rotation just the heading of 35 is taken over; the pitch and roll set above must not reach
  // the marker.
  EXPECT_EQ(marker->position(), glm::vec3(10, 1436, 3));
  glm::vec3 f = marker->forward();
  EXPECT_NEAR(f.y, 0.0f, 1e-5f) << "level";
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 35.0f, 0.01f);
  EXPECT_NEAR(marker->up().y, 1.0f, 1e-5f);
  game::reset_class_values();
}

TEST(MovingArrows, EachStageShowsAloneForItsTimeRoundAndRound) {
  // Despite its name this is the time a stage lasts, in seconds: 0.5 gives 30 frames. Zero still
  // gives one frame per stage, so the sign advances once a frame.
  struct Case {
    float speed;
    int frames_per_stage;
  };
  for (Case c : {Case{0.5f, 30}, Case{0.0f, 1}}) {
    SCOPED_TRACE(c.speed);
    TestWorld w;
    Entity *one = nullptr, *two = nullptr, *three = nullptr;
    w.load([&](engine::Scene& sc) {
      one = &sc.create("One");
      two = &sc.create("Two");
      three = &sc.create("Three");
      auto& m = sc.create("Sign").add<game::MovingArrows>();
      m.one = one;
      m.two = two;
      m.three = three;
      m.speed = c.speed;
    });
    w.frames(1);
    // Seven stages cover two full rounds and the step into a third, so both wraps from three back
    // to one are checked.
    Entity* order[] = {one, two, three, one, two, three, one};
    for (Entity* want : order) {
      for (Entity* e : {one, two, three}) EXPECT_EQ(e->shown_self(), e == want) << e->name();
      w.frames(c.frames_per_stage);
    }
  }
}

TEST(HeadLights, EachModeSwitchesTheSelectedTrucksSetsWhenShown) {
  struct Case {
    const char* mode;
    bool dim, dark;
  };
  for (Case c : {Case{"dark", false, true}, Case{"dim", true, false}, Case{"off", false, false}}) {
    for (int car : {1, 3}) {
      SCOPED_TRACE(std::string(c.mode) + " truck " + std::to_string(car));
      game::reset_class_values();
      game::store::carNumber = car;
      TestWorld w;
      std::vector<Entity*> dims, darks;
      Entity* button = nullptr;
      w.load([&](engine::Scene& sc) {
        engine::List<engine::Ref<Entity>> dim_list, dark_list;
        for (int i = 0; i < 3; ++i) {
          dims.push_back(&sc.create("Dim" + std::to_string(i)));
          darks.push_back(&sc.create("Dark" + std::to_string(i)));
          // Even dims and odd darks start shown. The mixed pattern lets the loop at the end notice
          // a script that switches a truck other than the selected one.
          dims.back()->set_shown(i % 2 == 0);
          darks.back()->set_shown(i % 2 == 1);
          dim_list.push_back(dims.back());
          dark_list.push_back(darks.back());
        }
        button = &sc.create("Mode");
        // Hidden before its script is added, so that the switching happens when the test shows the
        // button and not while the scene loads.
        button->set_shown(false);
        // Generic because the three mode scripts are separate types that share the two list names.
        auto fill = [&](auto& s) {
          s.LightDim = dim_list;
          s.LightDark = dark_list;
        };
        if (std::string(c.mode) == "dark") fill(button->add<game::HeadLightsDark>());
        if (std::string(c.mode) == "dim") fill(button->add<game::HeadLightsDim>());
        if (std::string(c.mode) == "off") fill(button->add<game::HeadLightsOff>());
      });
      w.frames(1);
      // Showing the button is the trigger, and the lights are checked without running another
      // frame, so the script has to act at once.
      button->set_shown(true);
      size_t k = static_cast<size_t>(car - 1);
      EXPECT_EQ(dims[k]->shown_self(), c.dim);
      EXPECT_EQ(darks[k]->shown_self(), c.dark);
      for (size_t i = 0; i < 3; ++i)
        if (i != k) {
          EXPECT_EQ(dims[i]->shown_self(), i % 2 == 0) << "other trucks untouched";
          EXPECT_EQ(darks[i]->shown_self(), i % 2 == 1);
        }
    }
  }
  game::reset_class_values();
}

TEST(Brake, HoldsTheSelectedTruckAt2Point5AndLetsGoTo0Point01) {
  game::reset_class_values();
  game::store::carNumber = 2;
  TestWorld w;
  std::vector<engine::Body*> bodies;
  game::brake* b = nullptr;
  w.load([&](engine::Scene& sc) {
    b = &sc.create("Brake").add<game::brake>();
    for (int i = 0; i < 3; ++i) {
      Entity& car = sc.create("Car" + std::to_string(i));
      bodies.push_back(&car.add<engine::Body>(1000.0f));
      // Differs from both brake values, which shows that letting go sets 0.01 and does not restore
      // the drag the truck had before.
      bodies.back()->set_drag(0.05f);
      b->Car.push_back(&car);
    }
  });
  b->BrakeStart();
  EXPECT_FLOAT_EQ(bodies[1]->drag(), 2.5f);
  EXPECT_FLOAT_EQ(bodies[0]->drag(), 0.05f);
  b->BrakeEnd();
  EXPECT_FLOAT_EQ(bodies[1]->drag(), 0.01f);
  // Number 9 means entry 8 in a list of three. The method is called directly, not from a frame, so
  // the Fault reaches the check.
  game::store::carNumber = 9;
  EXPECT_THROW(b->BrakeStart(), engine::Fault) << "a truck number past the list is a fault";
  game::reset_class_values();
}
