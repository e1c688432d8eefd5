#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/runtime/system.h"

namespace engine {

class Runtime;

// One input state per frame. The window (or a script, or a test) feeds events
// whenever they happen; they are applied at the start of the next frame, so
// every script sees the same state all frame long.
//
// A press and a release of the same key, button or finger that arrive between
// two frames are seen over two frames (down on the first, up on the second),
// so a quick tap is never lost.
//
// Screen coordinates are pixels with the origin at the bottom left; the window
// flips its top-left coordinates before feeding. It must not feed the mouse
// events a platform makes up from touches: fingers come in as touches.
class Input : public System {
 public:
  static constexpr int kMouseId = -1;  // id of the mouse when it counts as a touch

  enum class Axis {
    PointerX,    // horizontal motion of the primary pointer this frame, pixels
    PointerY,    // vertical motion, pixels, up positive
    Horizontal,  // keyboard steering: Left/A -1, Right/D +1
    Vertical,    // keyboard throttle: Down/S -1, Up/W +1
  };

  // Makes one, hands it to the runtime as a service and a system.
  static Input& install(Runtime& rt);

  // Feeding.
  void press_key(Key k);
  void release_key(Key k);
  void touch_begin(int id, glm::vec2 position);
  void touch_move(int id, glm::vec2 position);
  void touch_end(int id, glm::vec2 position);
  void touch_end(int id);  // where it last was
  void mouse_move(glm::vec2 position);
  void mouse_button(bool down);  // the primary button
  // A game controller's stick or trigger on the steering (Horizontal) or
  // throttle (Vertical) axis, -1 … 1; it adds to the keys' value.
  void stick(Axis a, float value);
  // Everything held is let go (the window lost focus, say).
  void release_all();
  // Text the player typed (UTF-8, as the platform composed it: a keyboard
  // layout, an input method or an on-screen keyboard).
  void type_text(std::string_view utf8);

  // Keys.
  bool key(Key k) const { return held_[index(k)]; }
  bool key_down(Key k) const { return down_[index(k)]; }
  bool key_up(Key k) const { return up_[index(k)]; }

  // The text typed since the last frame.
  const std::string& typed_text() const { return typed_; }
  // A text field is taking typing: the window then opens the on-screen
  // keyboard where there is one.
  bool text_wanted() const { return text_wanted_; }
  void set_text_wanted(bool on) { text_wanted_ = on; }

  // Fingers on the screen, oldest first.
  const std::vector<Touch>& touches() const { return touches_; }
  // The same, with the mouse as the first touch while its button is held (or
  // on the frame it is released) when mouse_as_touch is set.
  std::vector<Touch> touches(bool mouse_as_touch) const;
  int touch_count(bool mouse_as_touch = false) const;

  // The mouse itself.
  glm::vec2 mouse_position() const { return mouse_pos_; }
  glm::vec2 mouse_delta() const { return mouse_pos_ - mouse_prev_; }
  bool mouse_held() const { return mouse_held_; }
  bool mouse_down() const { return mouse_down_; }
  bool mouse_up() const { return mouse_up_; }

  // The primary pointer: the mouse while its button is in use, otherwise the
  // first finger, otherwise the hovering mouse. On a phone the first finger
  // is the pointer, as the game's drag scripts expect.
  bool pointer_held() const;
  bool pointer_down() const;
  bool pointer_up() const;
  glm::vec2 pointer_position() const;
  glm::vec2 pointer_delta() const;

  float axis(Axis a) const;
  // A game controller's own value on the Horizontal or Vertical axis, without
  // the keys'; 0 for the others.
  float stick_value(Axis a) const {
    return a == Axis::Horizontal ? stick_[0] : a == Axis::Vertical ? stick_[1] : 0.0f;
  }

  // Applies what was fed since the last frame; once per frame number, so
  // whichever system asks first (input or the canvas) does it.
  void frame_begin(Runtime& rt) override;
  void apply(uint64_t frame);

 private:
  enum class Kind {
    KeyDown,
    KeyUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    MouseMove,
    MouseDown,
    MouseUp,
    ReleaseAll
  };
  struct Event {
    Kind kind;
    int code = 0;  // key or touch id
    glm::vec2 pos{0.0f};
    bool has_pos = true;
  };
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static size_t index(Key k) {
    auto i = static_cast<size_t>(k);
    return i < kKeys ? i : 0;
  }
  // True when the event was applied, false when it must wait for the next frame.
  bool apply_event(const Event& e);
  void apply_release_all(std::vector<Event>& later, std::vector<std::pair<int, int>>& blocked);
  void route(const Event& e, std::vector<Event>& later, std::vector<std::pair<int, int>>& blocked);
  Touch* find_touch(int id);
  const Touch* primary_touch() const;
  bool mouse_in_use() const { return mouse_held_ || mouse_down_ || mouse_up_; }

  std::vector<Event> pending_;
  std::string typed_pending_;
  std::string typed_;
  bool text_wanted_ = false;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> down_{};
  std::array<bool, kKeys> up_{};
  std::vector<Touch> touches_;
  std::vector<glm::vec2> touch_start_;  // position at the start of this frame, per touch
  glm::vec2 mouse_pos_{0.0f};
  glm::vec2 mouse_prev_{0.0f};
  bool mouse_held_ = false;
  bool mouse_down_ = false;
  bool mouse_up_ = false;
  uint64_t applied_frame_ = UINT64_MAX;
  float stick_fed_[2] = {0, 0};  // Horizontal, Vertical, as last fed
  float stick_[2] = {0, 0};      // as this frame sees them
};

}  // namespace engine
