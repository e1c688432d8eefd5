/*
 * Feeds raw touch, mouse, key and text events and checks the state that scripts read from them.
 * Fed events wait until the next frame, which turns them into phases, down and up flags, motion
 * and typed text, so the tests alternate between feeding and calling frames(1). The state then
 * holds still until the following frame, even if a script feeds more events in the meantime. The
 * mouse is kept apart from the fingers and joins the touch list on request.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/test_world.h"

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using testing_support::TestWorld;

namespace {

struct InputWorld : TestWorld {
  // The base class is built first, so rt is ready when the input service is installed on it.
  Input& in = Input::install(rt);
};

}  // namespace

TEST(Input, TouchPhasesRunBeganMovedStationaryEndedThenGone) {
  InputWorld w;
  w.in.touch_begin(4, {100, 100});
  w.frames(1);
  ASSERT_EQ(w.in.touches().size(), 1u);
  EXPECT_EQ(w.in.touches()[0].id, 4);
  EXPECT_EQ(w.in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(w.in.touches()[0].delta, glm::vec2(0, 0));

  w.in.touch_move(4, {110, 95});
  w.in.touch_move(4, {130, 90});
  w.frames(1);
  EXPECT_EQ(w.in.touches()[0].phase, TouchPhase::Moved);
  // Motion is measured from the position at the last frame, not from the last event: 130 - 100 =
  // 30 and 90 - 100 = -10.
  EXPECT_EQ(w.in.touches()[0].delta, glm::vec2(30, -10)) << "all of this frame's motion";

  w.frames(1);
  EXPECT_EQ(w.in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(w.in.touches()[0].delta, glm::vec2(0, 0));

  // Goes out to 140 and back to 130 within one frame, so the net motion is zero and the phase is
  // not Moved.
  w.in.touch_move(4, {140, 90});
  w.in.touch_move(4, {130, 90});
  w.frames(1);
  EXPECT_EQ(w.in.touches()[0].phase, TouchPhase::Stationary) << "back where it was";

  w.in.touch_end(4, {135, 90});
  w.frames(1);
  // An ended touch stays in the list for one frame with its final position, so scripts can see
  // where the finger lifted.
  ASSERT_EQ(w.in.touches().size(), 1u);
  EXPECT_EQ(w.in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(w.in.touches()[0].position, glm::vec2(135, 90));
  w.frames(1);
  EXPECT_TRUE(w.in.touches().empty());
}

TEST(Input, QuickTapsAndKeyPressesBetweenFramesAreSeenOverTwoFrames) {
  InputWorld w;
  // Everything here is pressed and released before a frame runs. The release is held back by one
  // frame, or a script that polls once a frame would miss the tap.
  w.in.touch_begin(1, {10, 10});
  w.in.touch_end(1, {10, 10});
  w.in.press_key(Key::Space);
  w.in.release_key(Key::Space);
  w.in.mouse_button(true);
  w.in.mouse_button(false);
  w.frames(1);
  EXPECT_EQ(w.in.touches().at(0).phase, TouchPhase::Began);
  EXPECT_TRUE(w.in.key_down(Key::Space) && w.in.key(Key::Space) && !w.in.key_up(Key::Space));
  EXPECT_TRUE(w.in.mouse_down() && w.in.mouse_held());
  w.frames(1);
  EXPECT_EQ(w.in.touches().at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(!w.in.key_down(Key::Space) && !w.in.key(Key::Space) && w.in.key_up(Key::Space));
  EXPECT_TRUE(w.in.mouse_up() && !w.in.mouse_held());
  w.frames(1);
  EXPECT_TRUE(w.in.touches().empty());
  EXPECT_FALSE(w.in.key_up(Key::Space));
  EXPECT_FALSE(w.in.mouse_up());
}

TEST(Input, StateIsConstantThroughAFrameAndFedEventsWaitForTheNext) {
  InputWorld w;
  struct Reader : engine::Behaviour {
    // Starting at -1 tells an update that did not run apart from one that saw the key up, which
    // gives 0.
    int seen_before = -1, seen_after = -1;
    void on_update() override {
      seen_before = input().key(Key::Insert);
      input().press_key(Key::Insert);  // a script feeding mid-frame
      seen_after = input().key(Key::Insert);
    }
  };
  Reader* r = nullptr;
  w.load([&](engine::Scene& sc) { r = &sc.create("r").add<Reader>(); });
  w.frames(1);
  EXPECT_EQ(r->seen_before, 0);
  EXPECT_EQ(r->seen_after, 0);
  w.frames(1);
  EXPECT_EQ(r->seen_before, 1);
  // The state of the last frame stays readable after frames() returns. The press fed during the
  // first frame became a key-down in the second.
  EXPECT_TRUE(w.in.key_down(Key::Insert));
}

TEST(Input, MouseCountsAsTheFirstTouchOnlyWhenAsked) {
  InputWorld w;
  w.in.touch_begin(7, {500, 500});
  w.in.mouse_move({20, 30});
  w.frames(1);
  EXPECT_EQ(w.in.touches(true).size(), 1u) << "a hovering mouse is no touch";

  w.in.mouse_button(true);
  w.frames(1);
  EXPECT_EQ(w.in.touches().size(), 1u);
  EXPECT_EQ(w.in.touch_count(), 1);
  auto both = w.in.touches(true);
  ASSERT_EQ(both.size(), 2u);
  // The mouse comes before finger 7 although the finger went down earlier.
  EXPECT_EQ(both[0].id, Input::kMouseId);
  EXPECT_EQ(both[0].phase, TouchPhase::Began);
  EXPECT_EQ(both[1].id, 7);
  EXPECT_EQ(w.in.touch_count(true), 2);

  w.in.mouse_move({25, 20});
  w.frames(1);
  EXPECT_EQ(w.in.touches(true)[0].phase, TouchPhase::Moved);
  // From (20, 30) to (25, 20) is a motion of (5, -10).
  EXPECT_EQ(w.in.touches(true)[0].delta, glm::vec2(5, -10));
  w.in.mouse_button(false);
  w.frames(1);
  EXPECT_EQ(w.in.touches(true)[0].phase, TouchPhase::Ended);
  w.frames(1);
  EXPECT_EQ(w.in.touches(true).size(), 1u);
}

TEST(Input, PrimaryPointerIsTheMouseInUseElseTheFirstFinger) {
  InputWorld w;
  // Gives the mouse a known starting place, so that the next move yields 104 - 100 = 4 and 97 -
  // 100 = -3.
  w.in.mouse_move({100, 100});
  w.frames(1);
  w.in.mouse_move({104, 97});
  w.frames(1);
  EXPECT_FALSE(w.in.pointer_held());
  EXPECT_EQ(w.in.axis(Input::Axis::PointerX), 4.0f) << "a hovering mouse still moves the axes";
  EXPECT_EQ(w.in.axis(Input::Axis::PointerY), -3.0f);

  w.in.touch_begin(2, {300, 300});
  w.frames(1);
  EXPECT_TRUE(w.in.pointer_down() && w.in.pointer_held());
  w.in.touch_move(2, {320, 300});
  w.frames(1);
  EXPECT_EQ(w.in.pointer_position(), glm::vec2(320, 300));
  // The mouse has not moved in this frame, so the finger's 320 - 300 = 20 is what the axis shows.
  EXPECT_EQ(w.in.axis(Input::Axis::PointerX), 20.0f);

  w.in.mouse_button(true);
  w.frames(1);
  EXPECT_EQ(w.in.pointer_position(), glm::vec2(104, 97)) << "the mouse in use comes first";
  // Both pointers let go in the same frame, so no other pointer is left to take over and hide the
  // release.
  w.in.mouse_button(false);
  w.in.touch_end(2);
  w.frames(1);
  EXPECT_TRUE(w.in.pointer_up());
}

TEST(Input, KeysAxesNamesAndReleaseAll) {
  InputWorld w;
  w.in.press_key(Key::A);
  w.in.press_key(Key::Up);
  w.frames(1);
  EXPECT_EQ(w.in.axis(Input::Axis::Horizontal), -1.0f);
  EXPECT_EQ(w.in.axis(Input::Axis::Vertical), 1.0f);
  w.frames(1);
  EXPECT_TRUE(w.in.key(Key::A) && !w.in.key_down(Key::A)) << "held, but down only once";

  w.in.touch_begin(1, {5, 5});
  w.in.mouse_button(true);
  w.frames(1);
  // Acts like ordinary releases fed together: the next frame reports key-up and an Ended touch, so
  // scripts get to see the end of what they were following.
  w.in.release_all();
  w.frames(1);
  EXPECT_FALSE(w.in.key(Key::A) || w.in.key(Key::Up) || w.in.mouse_held());
  EXPECT_TRUE(w.in.key_up(Key::A));
  EXPECT_EQ(w.in.touches().at(0).phase, TouchPhase::Ended);

  struct Case {
    const char* name;
    Key key;
  };
  for (Case c : {Case{"Insert", Key::Insert}, Case{"escape", Key::Escape}, Case{"7", Key::Digit7},
                 Case{"Enter", Key::Return}, Case{"c", Key::C}, Case{"F12", Key::F12},
                 Case{"nothing", Key::Unknown}}) {
    EXPECT_EQ(engine::key_from_name(c.name), c.key) << c.name;
    if (c.key != Key::Unknown) {
      // The name given back may differ from the one looked up, as with Enter for Return, but it
      // must lead to the same key.
      EXPECT_EQ(engine::key_from_name(engine::key_name(c.key)), c.key) << c.name;
    }
  }
}

TEST(Input, TypedTextIsSeenForOneFrameInTheOrderItCame) {
  InputWorld w;
  w.in.type_text("ab");
  // Two bytes that form one UTF-8 character; they must arrive whole and after the earlier text.
  w.in.type_text("\xc3\xa9");
  EXPECT_EQ(w.in.typed_text(), "") << "fed text waits for the next frame";
  w.frames(1);
  EXPECT_EQ(w.in.typed_text(), "ab\xc3\xa9");
  w.frames(1);
  EXPECT_EQ(w.in.typed_text(), "");
}
