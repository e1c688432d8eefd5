/*
 * Copies the truck's state to the driving screen on each update, reading the vehicle and writing
 * labels, button places and visibility. A missing widget is skipped alone, while a missing vehicle
 * skips the whole pass.
 */
#include "scenes/build/dashboard_view.h"

#include <cmath>
#include <string>

#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace scenes {

void DashboardView::on_update() {
  engine::Vehicle* v = vehicle.get();
  if (!v) return;
  if (engine::Label* s = speed.get())
    s->text = std::to_string(static_cast<int>(std::lround(std::fabs(v->speed_kmh()))));
  if (engine::Label* g = gear.get()) {
    const engine::Body* b = v->entity().get<engine::Body>();
    bool held = !v->engine_on() || (b && b->kinematic());
    bool reverse = v->drivetrain.reversing();
    bool rolling = std::fabs(v->speed()) > 0.5f;
    const engine::VehicleControls& c = v->controls();
    bool moving_off = reverse ? c.brake > 0.1f : c.throttle > 0.1f;
    // Held wins over everything, even speed. Creeping at 0.3 with the throttle at 0.2 and no
    // reverse gives D; with the pedal released it gives N.
    g->text = held || (!rolling && !moving_off) ? "N" : reverse ? "R" : "D";
  }
  // Only the shown layout pins its buttons, so two layouts listing the same button don't pull it
  // to different corners.
  if (entity().shown()) {
    for (const OverSteering& o : over_steering)
      if (engine::Entity* b = o.button.get())
        if (auto* r = b->get<engine::Rect>()) r->place(o.anchor, o.offset, o.size);
  }
  engine::InputMode m = v->input_mode();
  if (engine::Label* l = mode.get())
    l->text = m == engine::InputMode::kButtons ? "BUTTONS"
              : m == engine::InputMode::kTilt  ? "TILT"
                                               : "WHEEL";
  if (engine::Entity* e = steer_buttons.get()) e->set_shown(m == engine::InputMode::kButtons);
  if (engine::Entity* e = wheel.get()) e->set_shown(m == engine::InputMode::kWheel);
  if (engine::Entity* e = tilt_hint.get()) e->set_shown(m == engine::InputMode::kTilt);
}

}  // namespace scenes
