/*
 * Connects the driving screen's buttons to what they act on: the pause, control mode and result
 * buttons to the game manager, the indicators to the truck in play, the horn to its sound source
 * and the camera button to the follow camera.
 */
#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/ui/button.h"
#include "game/career/game_manager.h"
#include "scenes/gameplay/gameplay_parts.h"

namespace scenes {

void wire_gameplay_buttons(Hud& hud, game::GameManager& gm, const TruckRig& truck,
                           const GameplaySound& sound, engine::VehicleCamera& follow) {
  // Handlers copy bare pointers, because truck, sound and hud are references to the caller's own
  // structs, which may be gone by the time a click comes.
  auto* g = &gm;
  hud.pause->on_click([g] { g->PauseBtn(); }, g);
  hud.control_mode->on_click([g] { g->changecontrol(); }, g);
  hud.resume->on_click([g] { g->Continue(); }, g);
  for (engine::Button* b : {hud.pause_restart, hud.complete_restart})
    b->on_click([g] { g->restartBtn(); }, g);
  for (engine::Button* b : {hud.pause_home, hud.complete_home})
    b->on_click([g] { g->HomeBtn(); }, g);
  hud.next_button->on_click([g] { g->NextBtn(); }, g);
  engine::Vehicle* v = truck.vehicle;
  hud.left_indicator->on_click([v] { v->press_indicator(engine::IndicatorButton::kLeft); }, v);
  hud.right_indicator->on_click([v] { v->press_indicator(engine::IndicatorButton::kRight); }, v);
  hud.hazard->on_click([v] { v->press_indicator(engine::IndicatorButton::kHazard); }, v);
  engine::SoundSource* horn_source = sound.horn;
  hud.horn->on_click([horn_source] { horn_source->play_once("horn"); }, horn_source);
  hud.camera->on_click([&follow] { follow.next_view(); }, &follow);
}

}  // namespace scenes
