/*
 * Drives the player's truck to a named entity for a play script. The call with starting set gives
 * the pilot its goal, and later calls poll for the end; goal and vehicle are looked up anew each
 * time, so no pointer outlives a call.
 */
#include "app/autopilot_drive.h"

#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

namespace app {

namespace {

engine::Vehicle* driven(const engine::Scene& scene) {
  engine::Vehicle* first = nullptr;
  for (const auto& e : scene.entities()) {
    if (!e->shown()) continue;
    auto* v = e->get<engine::Vehicle>();
    if (!v) continue;
    if (e->tag() == "Player") return v;
    // Only a fallback: the loop goes on, since a vehicle tagged "Player" further on still wins.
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
