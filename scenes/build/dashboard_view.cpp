#include "scenes/build/dashboard_view.h"

#include <cmath>
#include <string>

#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/ui/label.h"

namespace scenes {

void DashboardView::on_update() {
  engine::Vehicle* v = vehicle.get();
  if (!v) return;
  if (engine::Label* s = speed.get())
    s->text = std::to_string(static_cast<int>(std::lround(std::fabs(v->speed_kmh()))));
  if (engine::Label* g = gear.get()) {
    const engine::Body* b = v->entity().get<engine::Body>();
    bool held = !v->engine_on() || (b && b->kinematic());
    g->text = held ? "N" : v->drivetrain.reversing() ? "R" : "D";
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
