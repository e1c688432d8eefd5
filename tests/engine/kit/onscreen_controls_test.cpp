/*
 * Drives a truck through simulated touches, keys and mouse moves, and reads the controls that
 * reach the vehicle at the other end. The Cockpit fixture builds the road, truck, camera and
 * on-screen controls in one scene and lets the truck settle before a test begins. Events are only
 * queued or noted by the input calls as far as a test is concerned: frames have to run before the
 * truck's controls are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/kit/pedal_button.h"
#include "engine/kit/steering_wheel_control.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/physics/box_collider.h"
#include "scenes/build/truck_builder.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::InputMode;
using engine::Key;
using engine::Pedal;
using testing_support::UiWorld;

namespace {

// The test truck on a road, and the on-screen driving controls: a gas and a
// brake button at the bottom right, a steering wheel at the bottom left.
struct Cockpit : UiWorld {
  engine::Vehicle* truck = nullptr;
  Entity* controls = nullptr;
  Entity* wheel = nullptr;
  engine::VehicleCamera* camera = nullptr;
  Cockpit() {
    load_ui([this](engine::Scene& sc, Entity& root) {
      Entity& ground = sc.create("Ground");
      // The box is 1 m thick and centred half a metre down, which puts the road surface at height
      // 0.
      ground.set_local_position({0, -0.5f, 0});
      ground.add<engine::BoxCollider>(glm::vec3(2000, 1, 2000));
      truck = &scenes::TruckBuilder::truck(sc, "Truck", {0, 0, 0});
      camera = &sc.create("DrvCamera").add<engine::VehicleCamera>();
      camera->target = truck->entity();
      controls = &box(sc, root, "DrvCanvas", {0, 0}, {1920, 1080});
      struct Spot {
        const char* name;
        Pedal pedal;
        glm::vec2 at;
      };
      for (Spot s :
           {Spot{"Gas", Pedal::kGas, {1700, 100}}, Spot{"Brake", Pedal::kBrake, {1500, 100}}}) {
        Entity& b = box(sc, *controls, s.name, s.at, {150, 150});
        b.get<engine::Rect>()->catches_pointer = true;
        auto& pb = b.add<engine::PedalButton>();
        pb.vehicle = *truck;
        pb.pedal = s.pedal;
      }
      wheel = &box(sc, *controls, "Wheel", {100, 100}, {300, 300});
      wheel->get<engine::Rect>()->catches_pointer = true;
      wheel->add<engine::SteeringWheelControl>().vehicle = *truck;
    });
    frames(60);  // settle on the springs
  }
  // Gives the screen point a touch should land on. The name must exist in the scene and carry a
  // Rect, as neither lookup is checked.
  glm::vec2 centre(const char* name) {
    return rt.scene().find(name)->get<engine::Rect>()->screen_center();
  }
};

}  // namespace

TEST(OnScreenControls, HoldingTheGasButtonDrivesAndHidingThePanelLetsGo) {
  Cockpit c;
  c.input.touch_begin(3, c.centre("Gas"));
  c.frames(120);
  EXPECT_EQ(c.truck->controls().throttle, 1.0f);
  EXPECT_GT(c.truck->speed_kmh(), 10.0f);
  c.input.touch_end(3);
  c.frames(2);
  EXPECT_EQ(c.truck->controls().throttle, 0.0f);

  c.input.touch_begin(4, c.centre("Gas"));
  c.frames(5);
  // Hiding the panel has to give up the press itself, because the finger is still down and no lift
  // has come.
  c.controls->set_shown(false);  // the level ends with a finger on the gas
  c.frames(2);
  EXPECT_EQ(c.truck->controls().throttle, 0.0f);
  // The lift arrives while the panel is still hidden, after its press was already given up. It
  // must neither count a second time nor leave the gas held when the panel returns.
  c.input.touch_end(4);
  c.controls->set_shown(true);
  c.frames(2);
  EXPECT_FALSE(c.truck->input().buttons.held(Pedal::kGas)) << "the late lift owes nothing";
}

TEST(OnScreenControls, TheWheelTurnsByDraggingRoundItAndSpinsBack) {
  Cockpit c;
  c.truck->set_input_mode(InputMode::kWheel);
  glm::vec2 mid = c.centre("Wheel");
  c.input.touch_begin(1, mid + glm::vec2(0, 120));
  c.frames(1);
  // Ten degrees at a time from the top of the rim to its right side, with a frame after each move
  // so that the wheel sees every step. The radius of 120 stays inside the 300 wide picture.
  for (int i = 1; i <= 9; ++i) {  // a quarter turn clockwise, round the rim
    float a = glm::radians(90.0f - 10.0f * i);
    c.input.touch_move(1, mid + 120.0f * glm::vec2(std::cos(a), std::sin(a)));
    c.frames(1);
  }
  c.frames(2);
  EXPECT_NEAR(c.truck->controls().steer, 90.0f / 270.0f, 0.01f);
  // The picture's own up axis points right after a quarter turn clockwise, so x is near 1; turned
  // the other way it would be near -1.
  glm::vec3 up = c.wheel->local_rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.x, 1.0f, 0.01f) << "the picture turned clockwise with the finger";
  c.input.touch_end(1);
  // At 540 degrees per second the 90 degrees need a sixth of a second.
  c.frames(60);
  EXPECT_NEAR(c.truck->controls().steer, 0.0f, 1e-4f);
}

TEST(OnScreenControls, TheKeyboardDrivesInEveryModeAndCCyclesTheCamera) {
  for (InputMode mode : {InputMode::kButtons, InputMode::kTilt, InputMode::kWheel}) {
    Cockpit c;
    c.truck->set_input_mode(mode);
    c.input.press_key(Key::W);
    c.input.press_key(Key::Right);
    c.frames(60);
    EXPECT_EQ(c.truck->controls().throttle, 1.0f);
    // Right, to nearly full lock: a held key asks for a little less once rolling.
    float reach = 1.0f / (1.0f + std::abs(c.truck->speed()) / 8.0f);
    EXPECT_NEAR(c.truck->controls().steer, reach, 0.02f);
    EXPECT_GT(c.truck->controls().steer, 0.7f);
    c.input.release_key(Key::W);
    c.input.press_key(Key::Space);
    c.frames(2);
    EXPECT_TRUE(c.truck->controls().handbrake);

    c.input.press_key(Key::C);
    // The key stays down for one frame and is let go before the next, so the camera must step once
    // for the press and not again for the release.
    c.frames(1);
    c.input.release_key(Key::C);
    c.frames(1);
    EXPECT_EQ(c.camera->view(), engine::CameraView::kHood) << "one press, one view on";
  }
}

TEST(OnScreenControls, TiltOnADesktopFollowsTheMouseAcrossTheScreen) {
  Cockpit c;
  c.truck->set_input_mode(InputMode::kTilt);
  c.frames(10);
  // Taken as a real reading, a pointer at the left edge would mean full left lock.
  EXPECT_EQ(c.truck->controls().steer, 0.0f) << "a mouse that never moved is no tilt";
  // Three quarters across the screen is halfway from the middle to the right edge, a pointer value
  // of 0.5. That stands for 15 degrees, and less the 2 degree dead zone it leaves 13 of 28.
  c.input.mouse_move({1920 * 0.75f, 500});
  c.frames(60);
  EXPECT_NEAR(c.truck->controls().steer, 13.0f / 28.0f, 0.01f) << "half right: 15 degrees";
  c.truck->set_input_mode(InputMode::kButtons);
  c.frames(2);
  EXPECT_EQ(c.truck->controls().steer, 0.0f) << "in button mode the mouse does not steer";
}
