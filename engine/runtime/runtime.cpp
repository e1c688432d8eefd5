#include "engine/runtime/runtime.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/runtime/behaviour.h"

namespace engine {

Runtime::Runtime(SceneList scenes, uint64_t seed)
    : random_(seed), routines_(clock_, log_), scenes_(std::move(scenes)) {}

Runtime::~Runtime() {
  if (scene_) {
    scene_->unload();
    scene_.reset();
  }
  routines_.stop_all();
}

void Runtime::remove_system(System& s) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &s), systems_.end());
}

int Runtime::scene_index(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Runtime::load_scene(const std::string& name) {
  int index = scene_index(name);
  if (index < 0) throw Fault("no scene named '" + name + "' in the scene list");
  load_scene(index);
}

void Runtime::load_scene(int index) {
  if (index < 0 || static_cast<size_t>(index) >= scenes_.size())
    throw IndexFault(index, scenes_.size());
  if (!in_frame_) {
    build(index);
    return;
  }
  pending_index_ = index;
  background_.reset();
}

std::shared_ptr<SceneLoad> Runtime::load_scene_background(const std::string& name) {
  int index = scene_index(name);
  if (index < 0) throw Fault("no scene named '" + name + "' in the scene list");
  background_ = std::make_shared<SceneLoad>(index);
  pending_index_ = -1;
  return background_;
}

void Runtime::prepare_scene(const std::string& name) {
  int index = scene_index(name);
  if (index < 0) return;  // a hint, not a load: a list without the scene has nothing to make
  if (const auto& prepare = scenes_[static_cast<size_t>(index)].prepare) prepare(*this);
}

void Runtime::build(int index) {
  leave();
  enter(index);
  finish_parts();
}

Scene& Runtime::scene() const {
  // Asked for between the frames of a change: the scene being entered is
  // built whole now rather than over the next frames. (Runtimes are never
  // made const; the accessor is, for readers that hold a const view.)
  auto* self = const_cast<Runtime*>(this);
  if (entering_ >= 0) self->enter(entering_);
  if (!in_part_) self->finish_parts();
  if (!scene_) throw MissingReference("no scene is loaded");
  return *scene_;
}

void Runtime::leave() {
  for (System* s : systems_) s->scene_unloading(*this);
  if (scene_) {
    scene_->unload();
    scene_.reset();
  }
  routines_.stop_all();  // loading a scene ends every routine of the old one
}

void Runtime::enter(int index) {
  entering_ = -1;
  fixed_accumulator_ = 0;
  const SceneEntry& entry = scenes_[static_cast<size_t>(index)];
  scene_ = std::make_unique<Scene>(*this, entry.name, index);
  build_failure_.reset();
  build_part([&entry](Scene& scene) {
    if (entry.build) entry.build(scene);
  });
  if (!scene_->has_parts_left()) entered();
}

void Runtime::build_next_part() {
  build_part(scene_->take_next_part());
  if (!scene_->has_parts_left()) entered();
}

void Runtime::finish_parts() {
  while (scene_ && scene_->has_parts_left()) build_next_part();
}

void Runtime::build_part(const std::function<void(Scene&)>& part) {
  in_part_ = true;
  try {
    part(*scene_);
  } catch (const std::exception& e) {
    const std::string name = scene_->name();
    const int index = scene_->build_index();
    log_.write("fault while building scene '" + name + "': " + e.what());
    // Half a scene would play as a broken world: nothing of it is kept.
    scene_->unload();
    routines_.stop_all();
    scene_ = std::make_unique<Scene>(*this, name, index);
    build_failure_ = BuildFailure{name, e.what()};
    if (on_scene_failed) on_scene_failed(*build_failure_);
  }
  in_part_ = false;
}

void Runtime::entered() {
  for (System* s : systems_) s->scene_loaded(*this);
  if (on_scene_loaded) on_scene_loaded(scene_->name());
  scene_->finish_building();
  if (entered_) {
    entered_->progress_ = 1.0f;
    entered_->done_ = true;
    entered_.reset();
  }
  // The old scene and the new one's building scratch are freed by now; hand
  // the pages back instead of letting the allocator keep them for good.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// One frame, in this order:
//   0. a scene asked for in the frame before is built (see 11); one built in
//      parts takes a part a frame, and such a frame ends there;
//   1. the clock advances (real time capped at 1/3 s, times the time scale);
//   2. systems gather input;
//   3. entities made since the last frame are taken in (created/shown hooks);
//   4. first-frame hooks of scripts that have not started;
//   5. fixed physics steps of 0.02 s of game time (contacts delivered after each);
//   6. every-frame hooks;
//   7. routines whose wait is over resume;
//   8. animation: controllers and clip players pose their entities by the
//      frame's game time, once the scripts have set their flags and before
//      the cameras follow in the late hooks (kinematic bodies take the pose
//      at the next physics step);
//   9. late-frame hooks;
//  10. render;
//  11. deferred destruction, then a pending scene load: the old scene ends
//      here, and the new one is built at the start of the next frame, so a
//      change spreads its cost over two frames and the two scenes are never
//      in memory at once;
//  12. systems close the frame (the store commits the frame's writes).
void Runtime::step(double real_dt) {
  in_frame_ = true;
  if (entering_ >= 0)
    enter(entering_);
  else if (scene_ && scene_->has_parts_left())
    build_next_part();
  if (scene_ && scene_->has_parts_left()) {
    // A frame of building: nothing plays yet and the screen keeps its picture.
    in_frame_ = false;
    return;
  }
  if (scene_) scene_->start_visits();
  clock_.advance(real_dt);
  for (System* s : systems_) s->frame_begin(*this);
  if (scene_) {
    scene_->take_in_new();
    scene_->run_starts();
    constexpr int kMaxSteps = 17;  // a capped frame at time scale 1 is still simulated whole
    fixed_accumulator_ += clock_.dt_exact();
    int steps = 0;
    while (fixed_accumulator_ + 1e-9 >= Clock::kFixedStep && steps < kMaxSteps) {
      for (System* s : systems_) s->fixed_step(*this, Clock::kFixedStep);
      fixed_accumulator_ -= Clock::kFixedStep;
      ++steps;
    }
    if (steps == kMaxSteps) fixed_accumulator_ = std::min(fixed_accumulator_, Clock::kFixedStep);
    scene_->run_updates();
    routines_.resume_due();
    animate();
    scene_->run_late_updates();
  }
  for (System* s : systems_) s->render(*this);
  if (scene_) scene_->flush_destroyed();

  if (pending_index_ >= 0) {
    entering_ = pending_index_;
    pending_index_ = -1;
    leave();
  } else if (background_) {
    auto load = background_;
    if (load->progress_ < 0.9f) {
      load->progress_ = std::min(0.9f, load->progress_ + 0.45f);
    } else {
      background_.reset();
      entering_ = load->index_;
      entered_ = load;
      leave();
    }
  }
  for (System* s : systems_) s->frame_end(*this);
  in_frame_ = false;
}

void Runtime::animate() {
  for (System* s : systems_) s->animate(*this);
}

void Runtime::report(const Component* owner, const char* hook, const std::string& what) {
  std::string who = owner ? readable_type_name(typeid(*owner)) + "." + hook + " on '" +
                                owner->entity().name() + "'"
                          : std::string(hook);
  log_.write("fault in " + who + ": " + what);
}

}  // namespace engine
