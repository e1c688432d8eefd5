#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/pointer_event.h"
#include "engine/runtime/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/runtime.h"

namespace engine {

class Store;
class Input;
class Audio;
class Device;
class Physics;
class Canvas;
class Render;

// A script attached to an entity. The scene calls its hooks; it reaches the
// engine only through the accessors below.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Shown in the scene and enabled: its every-frame hooks run.
  bool active() const { return enabled_ && live(); }

  // Hooks. The first-frame hook runs once, before the first every-frame hook,
  // on the first frame the script is shown and enabled.
  virtual void on_start() {}
  virtual void on_update() { wants_update_ = false; }
  virtual void on_late_update() { wants_late_ = false; }
  virtual void on_trigger_enter(Entity& /*other*/) {}
  virtual void on_trigger_stay(Entity& /*other*/) {}
  virtual void on_trigger_exit(Entity& /*other*/) {}
  virtual void on_collision_enter(Entity& /*other*/) {}
  virtual void on_collision_exit(Entity& /*other*/) {}
  virtual void on_pointer_down(const PointerEvent&) {}
  virtual void on_pointer_drag(const PointerEvent&) {}
  virtual void on_pointer_up(const PointerEvent&) {}

  // Routines belong to this script's entity: they stop when it is hidden or
  // destroyed and when the scene goes; disabling only the script keeps them.
  RoutineHandle start_routine(Routine r);
  void stop_routine(RoutineHandle h);
  void stop_routines();

  // Engine services.
  Clock& clock() const { return runtime().clock(); }
  float dt() const { return runtime().clock().dt(); }
  Log& log() const { return runtime().log(); }
  Random& random() const { return runtime().random(); }
  Store& store() const { return runtime().service<Store>(); }
  Input& input() const { return runtime().service<Input>(); }
  Audio& audio() const { return runtime().service<Audio>(); }
  Device& device() const { return runtime().service<Device>(); }
  Physics& physics() const { return runtime().service<Physics>(); }
  Canvas& canvas() const { return runtime().service<Canvas>(); }
  Render& render() const { return runtime().service<Render>(); }
  Entity* find(const std::string& name) const;
  Entity* find_tag(const std::string& tag) const;
  void load_scene(const std::string& name) const { runtime().load_scene(name); }
  void load_scene(int index) const { runtime().load_scene(index); }
  std::shared_ptr<SceneLoad> load_scene_background(const std::string& name) const {
    return runtime().load_scene_background(name);
  }

 private:
  friend class Scene;
  friend class Routines;
  bool live() const { return is_live(); }
  bool enabled_ = true;
  bool started_ = false;
  bool queued_start_ = false;
  bool wants_update_ = true;
  bool wants_late_ = true;
  // Kept small: a frame walks every live script, so its size is its cost.
  int32_t update_slot_ = -1;
  int32_t late_slot_ = -1;
  uint32_t first_routine_ = UINT32_MAX;  // the routines it owns, linked through Routines
};

}  // namespace engine
