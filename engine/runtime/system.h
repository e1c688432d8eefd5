#pragma once

namespace engine {

class Runtime;

// A piece of the engine that takes part in every frame: input, physics, the
// store, the renderer. The runtime calls these at fixed points of the frame
// (see the order written above Runtime::step).
class System {
 public:
  virtual ~System() = default;
  // Start of the frame, before any script runs (input is gathered here).
  virtual void frame_begin(Runtime&) {}
  // One fixed step of game time (physics); contacts are delivered inside.
  virtual void fixed_step(Runtime&, double /*step*/) {}
  // After the routines, before the late-frame hooks: pose animated entities.
  virtual void animate(Runtime&) {}
  // After the late-frame hooks: draw.
  virtual void render(Runtime&) {}
  // The very end of the frame, after destruction and scene loads (the store commits).
  virtual void frame_end(Runtime&) {}
  // The loaded scene is about to go / a new one was just built.
  virtual void scene_unloading(Runtime&) {}
  virtual void scene_loaded(Runtime&) {}
};

}  // namespace engine
