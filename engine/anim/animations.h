#pragma once
#include <cstddef>
#include <vector>

#include "engine/runtime/system.h"

namespace engine {

class Animated;
class Runtime;

// The animation system of one runtime: steps every live animated component
// once a frame by the frame's game time, at its own point of the frame (after
// the routines, before the late-frame hooks, so cameras follow animated
// poses). At time scale 0 nothing moves.
class Animations : public System {
 public:
  explicit Animations(Runtime& runtime) : runtime_(runtime) {}
  ~Animations() override;
  Animations(const Animations&) = delete;
  Animations& operator=(const Animations&) = delete;

  // The runtime's animation system, made, provided and added on first use.
  static Animations& install(Runtime& runtime);

  void animate(Runtime& runtime) override;
  size_t live_count() const { return live_.size(); }

  // Called by the components.
  void join(Animated& a);
  void leave(Animated& a);

 private:
  Runtime& runtime_;
  std::vector<Animated*> live_;
};

}  // namespace engine
