/*
 * Checks how SDL events become the engine's input. The tests build events by hand and pass them to
 * an EventFeed or Gamepads object, which writes to the world's Input; after frames() they read
 * keys, touches, axes or button clicks from there. The feed needs its geometry set before
 * positions mean anything, because SDL counts from the top left and the engine in pixels from the
 * bottom left.
 */
#include "engine/window/event_feed.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/window/gamepads.h"
#include "engine/window/key_map.h"
#include "tests/support/ui_world.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::UiWorld;

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards, not
// in points or pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Position in window points from the top left. The which field tells a real mouse, 0 here, from
// the one SDL makes up for touches, SDL_TOUCH_MOUSEID.
SDL_Event mouse_button(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A screen-filling button that counts its clicks.
struct Tappable : UiWorld {
  // Built on the world's own input; the base class is constructed first, so it exists by then.
  engine::EventFeed feed{input};
  int clicks = 0;
  Tappable() {
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      engine::Entity& b = box(sc, root, "Buy", {0, 0}, {1920, 1080});
      b.add<engine::Image>();
      b.add<engine::Button>().on_click([&] { ++clicks; });
    });
    // Points and pixels are the same size here, so the finger at (0.5, 0.5) and the mouse at (960,
    // 540) are at the same place.
    feed.set_geometry({1920, 1080}, {1920, 1080});
  }
};

// Both kinds of event land on the same button, so if the made-up mouse were let in, the tap could
// count twice. The feed has to tell them apart by the device and not drop the mouse altogether,
// which the real click at the end checks.
TEST(EventFeed, OneTapIsOneClickThoughSdlAlsoMakesUpMouseEventsForIt) {
  Tappable w;
  // What SDL delivers for one tap on a touch screen: the finger, and a mouse
  // press and release it makes up from it.
  w.feed.handle(finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  w.feed.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
  w.frames(1);
  w.feed.handle(finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
  w.feed.handle(mouse_button(SDL_MOUSEBUTTONUP, 960, 540, SDL_TOUCH_MOUSEID));
  w.frames(2);
  EXPECT_EQ(w.clicks, 1);
  // A real mouse click counts as one too.
  w.feed.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 960, 540));
  w.frames(1);
  w.feed.handle(mouse_button(SDL_MOUSEBUTTONUP, 960, 540));
  w.frames(2);
  EXPECT_EQ(w.clicks, 2);
}

TEST(EventFeed, PositionsAreDrawablePixelsFromTheBottomLeft) {
  UiWorld w;
  engine::EventFeed feed(w.input);
  // A high-density screen: the window is 640×360 points, 1280×720 pixels.
  feed.set_geometry({640, 360}, {1280, 720});
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  // There are two pixels to a point, so (160, 90) becomes (320, 180) from the top, and y turns
  // into 720 - 180 = 540.
  move.motion.x = 160;
  move.motion.y = 90;
  feed.handle(move);
  feed.handle(finger(SDL_FINGERDOWN, 3, 0.75f, 0.25f));
  w.frames(1);
  EXPECT_EQ(w.input.mouse_position(), glm::vec2(320, 540));
  ASSERT_EQ(w.input.touches().size(), 1u);
  // Fractions are taken of the pixel size directly: 0.75 × 1280 = 960, and 0.25 × 720 = 180 from
  // the top, again 540.
  EXPECT_EQ(w.input.touches()[0].position, glm::vec2(960, 540));
}

// No key-up or finger-up is ever sent here, as when the window loses focus with something held.
// Going away has to release them itself, or the key would stay down for good.
TEST(EventFeed, GoingToTheBackgroundLetsGoOfEverythingAndComingBackResumes) {
  UiWorld w;
  engine::EventFeed feed(w.input);
  feed.handle(key(SDL_KEYDOWN, SDL_SCANCODE_W));
  feed.handle(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f));
  w.frames(1);
  ASSERT_TRUE(w.input.key(Key::W));
  struct Step {
    Uint8 event;
    bool away;
  };
  // Losing focus and being minimized each count as going away, and each has its own event for
  // coming back.
  for (Step s : {Step{SDL_WINDOWEVENT_FOCUS_LOST, true}, Step{SDL_WINDOWEVENT_FOCUS_GAINED, false},
                 Step{SDL_WINDOWEVENT_MINIMIZED, true}, Step{SDL_WINDOWEVENT_RESTORED, false}}) {
    feed.handle(window_event(s.event));
    EXPECT_EQ(feed.in_background(), s.away) << int(s.event);
  }
  w.frames(2);
  // Checked after coming back: resuming does not restore what was held before.
  EXPECT_FALSE(w.input.key(Key::W));
  EXPECT_EQ(w.input.touch_count(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  feed.handle(quit);
  EXPECT_TRUE(feed.quit());
}

TEST(EventFeed, KeysByTheirPlaceOnTheKeyboardAndRepeatsIgnored) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  // Scancodes name a place on the keyboard whatever the layout. Several may share one key, such as
  // Android's back button with Escape, and one without a match gives Unknown.
  for (Case c :
       {Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_UP, Key::Up},
        Case{SDL_SCANCODE_SPACE, Key::Space}, Case{SDL_SCANCODE_C, Key::C},
        Case{SDL_SCANCODE_ESCAPE, Key::Escape}, Case{SDL_SCANCODE_AC_BACK, Key::Escape},
        Case{SDL_SCANCODE_INSERT, Key::Insert}, Case{SDL_SCANCODE_1, Key::Digit1},
        Case{SDL_SCANCODE_0, Key::Digit0}, Case{SDL_SCANCODE_F5, Key::F5},
        Case{SDL_SCANCODE_KP_ENTER, Key::Return}, Case{SDL_SCANCODE_CAPSLOCK, Key::Unknown}})
    EXPECT_EQ(engine::KeyMap::from_scancode(c.code), c.key) << SDL_GetScancodeName(c.code);

  UiWorld w;
  engine::EventFeed feed(w.input);
  feed.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  w.frames(1);
  EXPECT_TRUE(w.input.key_down(Key::Space));
  feed.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));  // held: the system repeats it
  w.frames(1);
  // key_down holds just for the frame of the press, while key stays true as long as it is held. A
  // repeat taken for a new press would set it again.
  EXPECT_FALSE(w.input.key_down(Key::Space));
  EXPECT_TRUE(w.input.key(Key::Space));
}

// Vertical is the right trigger minus the left one, each through the same curve as the sticks.
TEST(Gamepads, SticksAndTriggersDriveAndAPulledControllerLetsGo) {
  UiWorld w;
  engine::Gamepads pads(w.input);
  auto axis = [&](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    EXPECT_TRUE(pads.handle(e));
  };
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.input.axis(Input::Axis::Horizontal), -1.0f);
  EXPECT_NEAR(w.input.axis(Input::Axis::Vertical), 1.0f - engine::Gamepads::stick_value(8000),
              1e-5);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  pads.handle(button);
  w.frames(1);
  EXPECT_TRUE(w.input.key(Key::Space));  // the handbrake
  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  pads.handle(gone);
  w.frames(1);
  // No event centred the stick or let go of the triggers, so the removal itself has to clear the
  // axes.
  EXPECT_EQ(w.input.axis(Input::Axis::Horizontal), 0.0f);
  EXPECT_EQ(w.input.axis(Input::Axis::Vertical), 0.0f);
  // The stick's middle is dead, its ends full.
  EXPECT_EQ(engine::Gamepads::stick_value(3000), 0.0f);
  // The raw range is lopsided, -32768 to 32767, yet both ends have to give a full 1.
  EXPECT_FLOAT_EQ(engine::Gamepads::stick_value(32767), 1.0f);
  EXPECT_FLOAT_EQ(engine::Gamepads::stick_value(-32768), -1.0f);
}

}  // namespace
