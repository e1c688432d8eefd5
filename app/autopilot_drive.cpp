#include "app/autopilot_drive.h"

#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

namespace app {

namespace {

// The player's truck (the shown vehicle tagged "Player"), else the first shown
// vehicle. Asked every frame of a drive, so the tagged ones are looked at
// first: a city holds many thousand entities.
engine::Vehicle* driven(const engine::Scene& scene) {
  for (engine::Entity* e : scene.find_all_tag("Player"))
    if (auto* v = e->get<engine::Vehicle>(); v && e->shown()) return v;
  engine::Vehicle* first = nullptr;
  for (const auto& e : scene.entities()) {
    if (!e->shown()) continue;
    auto* v = e->get<engine::Vehicle>();
    if (!v) continue;
    if (e->tag() == "Player") return v;
    if (!first) first = v;
  }
  return first;
}

}  // namespace

bool autopilot_drive_to(engine::Runtime& rt, const std::string& target, bool starting) {
  if (!rt.has_scene()) return false;
  engine::Scene& scene = rt.scene();
  engine::Entity* goal = scene.find_any(target);
  engine::Vehicle* v = driven(scene);
  if (!goal || !v) return false;  // the runner's time limit says what went wrong
  engine::Autopilot& pilot = v->autopilot();
  if (starting) {
    pilot.drive_to(*goal);
    v->engage_autopilot(true);
  }
  if (!goal->shown() || pilot.arrived()) {
    pilot.stop();
    v->engage_autopilot(false);
    return true;
  }
  return false;
}

}  // namespace app
