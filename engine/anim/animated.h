#pragma once
#include <cstdint>

#include "engine/runtime/component.h"

namespace engine {

class Animations;

// A component the animation system steps once a frame, after the routines and
// before the late-frame hooks, while its entity is shown (and it wants to).
// Hidden, it keeps its place in its clip and goes on from there when shown.
class Animated : public Component {
 public:
  ~Animated() override;
  // dt is the frame's game time (scaled), never zero.
  virtual void animate(double dt) = 0;

  void on_shown() override;
  void on_hidden() override;
  void on_destroyed() override;

 protected:
  // Whether it needs stepping while shown (a player that is not enabled does not).
  virtual bool wants_frames() const { return true; }
  // Call when wants_frames() may have changed.
  void refresh();

 private:
  friend class Animations;
  Animations* animations_ = nullptr;
  int32_t slot_ = -1;  // place in the system's live list
};

}  // namespace engine
