/*
 * Each SDL event either becomes calls on the input, with positions first carried into pixels from
 * the bottom left, or changes the flags for quitting and being away. Key, text, mouse and finger
 * cases return on the spot; the quit, app and used window cases run on to the end of handle, where
 * a step into the background is noticed. Positions depend on the geometry last set, so it must
 * follow the window's size.
 */
#include "engine/window/event_feed.h"

#include <SDL2/SDL_touch.h>

#include "engine/input/input.h"
#include "engine/window/key_map.h"

namespace engine {

void EventFeed::set_geometry(glm::ivec2 window_points, glm::ivec2 drawable_pixels,
                             glm::ivec2 screen_origin) {
  // At least 1, so from_window never divides by zero.
  points_ = glm::max(glm::vec2(window_points), glm::vec2(1));
  pixels_ = glm::max(glm::vec2(drawable_pixels), glm::vec2(1));
  origin_ = glm::vec2(screen_origin);
}

glm::vec2 EventFeed::from_window(float x, float y) const {
  // With 1280x720 points on 2560x1440 pixels the scale is 2: the point (100, 50) becomes (200,
  // 1340), less the origin.
  glm::vec2 s = pixels_ / points_;
  return glm::vec2(x * s.x, pixels_.y - y * s.y) - origin_;
}

// SDL gives touches as fractions of the window from the top left, so the size in points plays no
// part.
glm::vec2 EventFeed::from_touch(float x, float y) const {
  return glm::vec2(x * pixels_.x, (1.0f - y) * pixels_.y) - origin_;
}

// Numbers start at 1, leaving 0 to mean a finger not known here.
int EventFeed::finger(SDL_FingerID id, bool make) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!make) return 0;
  return fingers_[id] = next_finger_++;
}

void EventFeed::went_to_background() {
  // Nothing stays held while the player is away: no key sticks down, no
  // finger lingers on a button.
  input_.release_all();
  // A finger still down is forgotten too: its later moves and lift are ignored until it goes down
  // afresh.
  fingers_.clear();
}

bool EventFeed::handle(const SDL_Event& e) {
  // Read before the flags change, so minimising after a focus loss does not release everything
  // twice.
  bool was_away = in_background();
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      backgrounded_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      backgrounded_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          return false;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      Key k = KeyMap::from_scancode(e.key.keysym.scancode);
      if (k == Key::Unknown) return true;
      if (e.type == SDL_KEYDOWN)
        input_.press_key(k);
      else
        input_.release_key(k);
      return true;
    }
    case SDL_TEXTINPUT:
      input_.type_text(e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // a finger, seen as a touch
      input_.mouse_move(
          from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      // The pointer moves first, so the press lands where the click was.
      input_.mouse_move(
          from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      input_.mouse_button(e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_FINGERDOWN:
      input_.touch_begin(finger(e.tfinger.fingerId, true), from_touch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (int id = finger(e.tfinger.fingerId, false))
        input_.touch_move(id, from_touch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (int id = finger(e.tfinger.fingerId, false)) {
        input_.touch_end(id, from_touch(e.tfinger.x, e.tfinger.y));
        fingers_.erase(e.tfinger.fingerId);
      }
      return true;
    default:
      return false;
  }
  if (!was_away && in_background()) went_to_background();
  return true;
}

}  // namespace engine
