#pragma once
#include <SDL2/SDL_events.h>

#include <glm/glm.hpp>
#include <map>

namespace engine {

class Input;

// Turns the window's SDL events into the input feed: the mouse as the pointer
// (and, where the game asks, the first touch), fingers as touches, keys by
// their place on the keyboard. The mouse events SDL makes up from touches are
// dropped, so one tap is exactly one press and one release. It also follows
// whether the game is in the background (focus lost, minimised, or the phone's
// app switched away) and whether the player asked to quit.
class EventFeed {
 public:
  explicit EventFeed(Input& input) : input_(input) {}

  // Window points to drawable pixels, and the drawable's height (input
  // positions are pixels from the bottom left).
  // With a letterbox, positions are the screen's pixels inside it.
  void set_geometry(glm::ivec2 window_points, glm::ivec2 drawable_pixels,
                    glm::ivec2 screen_origin = glm::ivec2(0));

  // Returns false for an event it does not use.
  bool handle(const SDL_Event& e);

  bool quit() const { return quit_; }
  bool in_background() const { return !focused_ || minimised_ || backgrounded_; }

 private:
  glm::vec2 from_window(float x, float y) const;
  glm::vec2 from_touch(float x, float y) const;
  int finger(SDL_FingerID id, bool make);
  void went_to_background();

  Input& input_;
  glm::vec2 points_{1280, 720}, pixels_{1280, 720}, origin_{0, 0};
  std::map<SDL_FingerID, int> fingers_;
  int next_finger_ = 1;
  bool quit_ = false;
  bool focused_ = true, minimised_ = false, backgrounded_ = false;
};

}  // namespace engine
