#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/kit/pedal_button.h"
#include "engine/kit/steering_wheel_control.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "tests/scenes/semi_world.h"

using engine::Entity;
using testing_support::SemiWorld;

namespace {

// The shown interactive elements of the loaded scene that stick out of the
// screen, as "Name (left, bottom)-(right, top)".
std::vector<std::string> off_screen(SemiWorld& w) {
  std::vector<std::string> out;
  glm::vec2 screen = w.rt.service<engine::Canvas>().screen_size();
  for (const auto& e : w.rt.scene().entities()) {
    if (!e->shown()) continue;
    bool interactive = e->get<engine::Button>() || e->get<engine::Slider>() ||
                       e->get<engine::PedalButton>() || e->get<engine::SteeringWheelControl>();
    const auto* r = e->get<engine::Rect>();
    if (!interactive || !r) continue;
    // Inside a scroll view the list scrolls: its viewport is what must be on screen.
    for (const engine::Rect* up = r->parent_rect(); up; up = up->parent_rect())
      if (up->clips_children) r = up;
    engine::ScreenRect s = r->screen_rect();
    constexpr float kSlack = 1.0f;  // pixels of rounding
    if (s.min.x < -kSlack || s.min.y < -kSlack || s.max.x > screen.x + kSlack ||
        s.max.y > screen.y + kSlack)
      out.push_back(e->name() + " (" + std::to_string(int(s.min.x)) + ", " +
                    std::to_string(int(s.min.y)) + ")-(" + std::to_string(int(s.max.x)) + ", " +
                    std::to_string(int(s.max.y)) + ")");
  }
  return out;
}

struct Screen {
  const char* name;
  std::function<void(SemiWorld&)> open;
};

}  // namespace

// Every screen of the semi-truck career, and the driving HUD with its
// panels, in a landscape and a portrait window: each button, slider and
// driving control lies wholly on the screen.
TEST(ScreenFit, EveryInteractiveElementIsOnScreenInBothOrientations) {
  const Screen screens[] = {
      {"welcome",
       [](SemiWorld& w) {
         w.open("Splash");
         w.frames(2);
       }},
      {"main menu",
       [](SemiWorld& w) {
         w.open("MainMenu");
         w.frames(2);
       }},
      {"modes",
       [](SemiWorld& w) {
         w.open("MainMenu");
         w.frames(2);
         w.tap("PlayButton");
         w.seconds(3.2);
       }},
      {"showroom",
       [](SemiWorld& w) {
         w.open("MainMenu");
         w.frames(2);
         w.tap("PlayButton");
         w.seconds(3.2);
         w.tap("CareerButton");
         w.seconds(3.2);
       }},
      {"level list",
       [](SemiWorld& w) {
         w.open("LevelSelection");
         w.seconds(0.5);
       }},
      {"driving",
       [](SemiWorld& w) {
         w.open("GamePlay");
         w.seconds(3.5);
       }},
      {"pause",
       [](SemiWorld& w) {
         w.open("GamePlay");
         w.seconds(3.5);
         w.tap("PauseButton");
       }},
  };
  for (glm::vec2 size : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
    for (const Screen& s : screens) {
      SCOPED_TRACE(testing::Message() << s.name << " at " << size.x << "x" << size.y);
      SemiWorld w;
      w.rt.service<engine::Canvas>().set_screen_size(size);
      s.open(w);
      std::vector<std::string> out = off_screen(w);
      std::string list;
      for (const auto& o : out) list += "\n  " + o;
      EXPECT_TRUE(out.empty()) << list;
    }
  }
}
