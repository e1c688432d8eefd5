/*
 * Turns events fed at any moment into one steady state per frame. The feeding methods fill
 * pending_, typed_pending_ and stick_fed_; apply moves these into the members that the queries
 * read. Events pass through route to apply_event, which refuses one that would hide a press or
 * release already shown this frame. A refused event, and later ones of the same key, finger or
 * mouse, stay queued in order for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/runtime.h"

namespace engine {

namespace {

// Events of one key, one finger or the mouse must stay in order; once one of
// them waits for the next frame, the later ones of the same thing wait too.
std::pair<int, int> thing_of(int kind_group, int code) { return {kind_group, code}; }

}  // namespace

Input& Input::install(Runtime& rt) {
  if (Input* have = rt.find_service<Input>()) return *have;  // one per runtime
  auto owned = std::make_unique<Input>();
  Input& in = *owned;
  rt.own<Input>(std::move(owned));
  rt.add_system(in);
  return in;
}

void Input::press_key(Key k) { pending_.push_back({Kind::KeyDown, static_cast<int>(k)}); }
void Input::release_key(Key k) { pending_.push_back({Kind::KeyUp, static_cast<int>(k)}); }
void Input::touch_begin(int id, glm::vec2 p) { pending_.push_back({Kind::TouchBegin, id, p}); }
void Input::touch_move(int id, glm::vec2 p) { pending_.push_back({Kind::TouchMove, id, p}); }
void Input::touch_end(int id, glm::vec2 p) { pending_.push_back({Kind::TouchEnd, id, p}); }
void Input::touch_end(int id) { pending_.push_back({Kind::TouchEnd, id, {}, false}); }
void Input::mouse_move(glm::vec2 p) { pending_.push_back({Kind::MouseMove, 0, p}); }
void Input::mouse_button(bool down) {
  pending_.push_back({down ? Kind::MouseDown : Kind::MouseUp, 0, {}, false});
}
void Input::stick(Axis a, float value) {
  if (a != Axis::Horizontal && a != Axis::Vertical) return;
  // A stick is a level, not an event: the last value fed holds until another replaces it. NaN is
  // caught first because clamp would let it through.
  stick_fed_[a == Axis::Horizontal ? 0 : 1] =
      std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void Input::release_all() {
  // Queued rather than done at once, so that events fed earlier are handled before it.
  pending_.push_back({Kind::ReleaseAll, 0, {}, false});
  stick_fed_[0] = stick_fed_[1] = 0.0f;
}

void Input::type_text(std::string_view utf8) { typed_pending_.append(utf8); }

void Input::frame_begin(Runtime& rt) { apply(rt.clock().frame()); }

void Input::apply(uint64_t frame) {
  // applied_frame_ starts at UINT64_MAX, so frame 0 is not mistaken for one already applied.
  if (frame == applied_frame_) return;
  applied_frame_ = frame;
  stick_[0] = stick_fed_[0];
  stick_[1] = stick_fed_[1];

  down_.fill(false);
  up_.fill(false);
  typed_ = std::move(typed_pending_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  typed_pending_.clear();
  // Ended touches stay listed for the frame in which they ended and go here. Walking backwards
  // keeps the indexes still to be visited valid, and both vectors are erased together because they
  // are matched by index.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].phase != TouchPhase::Ended) continue;
    touches_.erase(touches_.begin() + static_cast<long>(i));
    touch_start_.erase(touch_start_.begin() + static_cast<long>(i));
  }
  for (size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].delta = glm::vec2(0.0f);
    touch_start_[i] = touches_[i].position;
  }
  mouse_down_ = mouse_up_ = false;
  // Taken before the events run, so mouse_delta covers all the moves applied this frame.
  mouse_prev_ = mouse_pos_;

  std::vector<Event> events = std::move(pending_);
  pending_.clear();
  std::vector<Event> later;
  std::vector<std::pair<int, int>> blocked;
  for (const Event& e : events) {
    if (e.kind == Kind::ReleaseAll)
      apply_release_all(later, blocked);
    else
      route(e, later, blocked);
  }
  pending_ = std::move(later);

  // Deltas are measured over the whole frame, not per event: a finger going from 10 to 30 and back
  // to 10 ends with delta 0 and counts as stationary. A touch that began this frame keeps delta 0
  // even if it has moved since.
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& t = touches_[i];
    if (t.phase == TouchPhase::Began) continue;
    t.delta = t.position - touch_start_[i];
    if (t.phase == TouchPhase::Moved && t.delta == glm::vec2(0.0f))
      t.phase = TouchPhase::Stationary;
  }
}

// Down, up, down, up of one key fed within one frame spreads over four frames. The first down
// applies and the up is refused, which blocks the rest; next frame the up applies and the second
// down is refused, and so on. Other keys are not held back.
void Input::route(const Event& e, std::vector<Event>& later,
                  std::vector<std::pair<int, int>>& blocked) {
  std::pair<int, int> thing;
  switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      thing = thing_of(0, e.code);
      break;
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
      thing = thing_of(1, e.code);
      break;
    default:
      // Mouse moves share one queue with the button, so a move made after a waiting release waits
      // too and cannot shift the position at which the release is seen.
      thing = thing_of(2, 0);
      break;
  }
  bool waits = std::find(blocked.begin(), blocked.end(), thing) != blocked.end();
  if (waits || !apply_event(e)) {
    if (!waits) blocked.push_back(thing);
    later.push_back(e);
  }
}

// Expands into ordinary release events, so a key, finger or button pressed this frame is still
// seen held for one frame before it goes up.
void Input::apply_release_all(std::vector<Event>& later,
                              std::vector<std::pair<int, int>>& blocked) {
  // Starts at 1 because index() maps keys out of range to slot 0, which must stay unpressed.
  for (size_t k = 1; k < kKeys; ++k)
    if (held_[k]) route({Kind::KeyUp, static_cast<int>(k)}, later, blocked);
  std::vector<int> ids;
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended) ids.push_back(t.id);
  for (int id : ids) route({Kind::TouchEnd, id, {}, false}, later, blocked);
  if (mouse_held_) route({Kind::MouseUp, 0, {}, false}, later, blocked);
}

bool Input::apply_event(const Event& e) {
  switch (e.kind) {
    case Kind::KeyDown: {
      size_t k = static_cast<size_t>(e.code);
      // True here means done with: a code out of range is dropped, whereas false would queue it
      // again frame after frame.
      if (k == 0 || k >= kKeys) return true;
      if (up_[k]) return false;   // released earlier this frame: press again next frame
      if (held_[k]) return true;  // key repeat
      held_[k] = down_[k] = true;
      return true;
    }
    case Kind::KeyUp: {
      size_t k = static_cast<size_t>(e.code);
      if (k == 0 || k >= kKeys) return true;
      if (down_[k]) return false;  // pressed this frame: let it be held for one frame
      // A release without a press is dropped, so up_ is not set for a key that was not held.
      if (!held_[k]) return true;
      held_[k] = false;
      up_[k] = true;
      return true;
    }
    case Kind::TouchBegin: {
      if (Touch* t = find_touch(e.code)) {
        // The lifted touch leaves the list at the start of the next apply, and the waiting begin
        // then gets a fresh entry.
        if (t->phase == TouchPhase::Ended) return false;  // same id lifted this frame
        // A begin for a finger already down: the platform lost its end; take it as a move.
        return apply_event({Kind::TouchMove, e.code, e.pos});
      }
      touches_.push_back({e.code, e.pos, glm::vec2(0.0f), TouchPhase::Began});
      touch_start_.push_back(e.pos);
      return true;
    }
    case Kind::TouchMove: {
      Touch* t = find_touch(e.code);
      if (!t || t->phase == TouchPhase::Ended) return true;
      t->position = e.pos;
      // Began outranks Moved, so scripts do not miss the start of a touch that moves in its first
      // frame.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    case Kind::TouchEnd: {
      Touch* t = find_touch(e.code);
      if (!t || t->phase == TouchPhase::Ended) return true;
      if (t->phase == TouchPhase::Began) return false;  // a tap: began now, ends next frame
      if (e.has_pos) t->position = e.pos;
      t->phase = TouchPhase::Ended;
      return true;
    }
    case Kind::MouseMove:
      mouse_pos_ = e.pos;
      return true;
    case Kind::MouseDown:
      // The button follows the same rule as the keys: a press after this frame's release waits,
      // and so does a release after this frame's press.
      if (mouse_up_) return false;
      if (mouse_held_) return true;
      mouse_held_ = mouse_down_ = true;
      return true;
    case Kind::MouseUp:
      if (mouse_down_) return false;
      if (!mouse_held_) return true;
      mouse_held_ = false;
      mouse_up_ = true;
      return true;
    case Kind::ReleaseAll:
      return true;
  }
  return true;
}

Touch* Input::find_touch(int id) {
  for (Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

std::vector<Touch> Input::touches(bool mouse_as_touch) const {
  std::vector<Touch> out;
  if (mouse_as_touch && mouse_in_use()) {
    Touch m{kMouseId, mouse_pos_, mouse_delta(), TouchPhase::Stationary};
    // The press is tested first and clears the delta, so the hover motion that led to the press is
    // not reported as a drag.
    if (mouse_down_)
      m.phase = TouchPhase::Began, m.delta = glm::vec2(0.0f);
    else if (mouse_up_)
      m.phase = TouchPhase::Ended;
    else if (m.delta != glm::vec2(0.0f))
      m.phase = TouchPhase::Moved;
    out.push_back(m);
  }
  out.insert(out.end(), touches_.begin(), touches_.end());
  return out;
}

int Input::touch_count(bool mouse_as_touch) const {
  return static_cast<int>(touches_.size()) + (mouse_as_touch && mouse_in_use() ? 1 : 0);
}

// Null means that the mouse is the pointer, and the pointer queries below then fall back to the
// mouse's own state. The result points into touches_, so it must not be kept across an apply.
const Touch* Input::primary_touch() const {
  if (mouse_in_use() || touches_.empty()) return nullptr;
  return &touches_.front();
}

bool Input::pointer_held() const {
  if (const Touch* t = primary_touch()) return t->phase != TouchPhase::Ended;
  return mouse_held_;
}

bool Input::pointer_down() const {
  if (const Touch* t = primary_touch()) return t->phase == TouchPhase::Began;
  return mouse_down_;
}

bool Input::pointer_up() const {
  if (const Touch* t = primary_touch()) return t->phase == TouchPhase::Ended;
  return mouse_up_;
}

glm::vec2 Input::pointer_position() const {
  if (const Touch* t = primary_touch()) return t->position;
  return mouse_pos_;
}

glm::vec2 Input::pointer_delta() const {
  if (const Touch* t = primary_touch()) return t->delta;
  return mouse_delta();
}

float Input::axis(Axis a) const {
  // Pointer axes are raw pixels and are not clamped, unlike the steering axes.
  switch (a) {
    case Axis::PointerX:
      return pointer_delta().x;
    case Axis::PointerY:
      return pointer_delta().y;
    case Axis::Horizontal:
      // Opposite keys cancel out and the stick is added before clamping: Left with the stick at
      // 0.25 gives -0.75, and Right with 0.5 gives 1, not 1.5.
      return std::clamp((key(Key::Right) || key(Key::D) ? 1.0f : 0.0f) -
                            (key(Key::Left) || key(Key::A) ? 1.0f : 0.0f) + stick_[0],
                        -1.0f, 1.0f);
    case Axis::Vertical:
      return std::clamp((key(Key::Up) || key(Key::W) ? 1.0f : 0.0f) -
                            (key(Key::Down) || key(Key::S) ? 1.0f : 0.0f) + stick_[1],
                        -1.0f, 1.0f);
  }
  return 0.0f;
}

}  // namespace engine
