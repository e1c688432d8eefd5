/*
 * Switches scripts on and off and passes their routine and lookup requests to the runtime and
 * scene.
 */
#include "engine/runtime/behaviour.h"

#include <algorithm>

namespace engine {

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Entity& e = entity();
  // While the entity is hidden or being destroyed only the flag changes; the scene is not told.
  if (!e.shown() || e.destroying()) return;
  if (on)
    scene().activate_component(*this);
  else
    scene().deactivate_component(*this);
}

RoutineHandle Behaviour::start_routine(Routine r) {
  if (!entity().shown() || entity().destroying()) {
    log().write("routine not started: '" + entity().name() + "' is hidden");
    // The caller gets a default handle, and the routine is discarded with the parameter.
    return {};
  }
  return runtime().routines().start(*this, std::move(r));
}

void Behaviour::stop_routine(RoutineHandle h) { runtime().routines().stop(h); }

void Behaviour::stop_routines() { runtime().routines().stop_owned(*this); }

Entity* Behaviour::find(const std::string& name) const { return scene().find(name); }
Entity* Behaviour::find_tag(const std::string& tag) const { return scene().find_tag(tag); }

}  // namespace engine
