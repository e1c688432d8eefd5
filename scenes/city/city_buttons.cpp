/*
 * Connects the HUD's buttons to one ControlButton: each click handler holds a pointer to it and
 * calls one of its methods. The link texts are read once, when the buttons are wired, and their
 * handlers keep copies. Two key behaviours then refer to some of the same buttons, so the HUD and
 * its pause panel must be built first.
 */
#include <functional>
#include <string>

#include "engine/input/key.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "game/city/control_button.h"
#include "scenes/build/back_key.h"
#include "scenes/build/city_hud.h"
#include "scenes/build/links.h"
#include "scenes/city/city_parts.h"

namespace scenes {

using engine::ref_to;

void wire_city_buttons(engine::Scene& scene, const CityHud& hud, game::ControlButton& control) {
  // The handlers run after this function has returned, so they copy this pointer, and the control
  // must outlive the buttons.
  game::ControlButton* cb = &control;
  auto on = [&](const std::string& name, std::function<void()> fn) {
    hud.button(name)->on_click(std::move(fn), cb);
  };
  for (const char* name : {"EngineStart", "EngineStop", "sidemirror", "music", "musicpuse",
                           "musicresume", "nextmusic", "previousmusic"}) {
    // One string both finds the button and tells ButtonFunction what was pressed, so the two names
    // must stay the same.
    std::string n = name;
    on(n, [cb, n] { cb->ButtonFunction(n); });
  }
  on("Pause", [cb] { cb->Pause(); });
  on("Resume", [cb] { cb->resume(); });
  on("InputMode", [cb] { cb->ButtonClick(); });
  on("Map", [cb] { cb->map(); });
  on("DragUp", [cb] { cb->dragup(); });
  on("DragDown", [cb] { cb->dragdown(); });
  on("Opacity", [cb] { cb->changealpha(); });
  on("TollPay", [cb] { cb->coinpnlbtn(); });
  on("TollFree", [cb] { cb->coinpnlbtn1(); });
  on("FuelBuy", [cb] { cb->fuelpnlbtn(); });
  on("FuelFree", [cb] { cb->fuelpnlbtn1(); });
  on("FuelClose", [cb] { cb->cancel(); });
  for (const char* name : {"PauseRestart", "FailRestart", "Replay"})
    on(name, [cb] { cb->restart(); });
  for (const char* name : {"PauseHome", "FailHome", "Home"}) on(name, [cb] { cb->Home(); });
  on("Next", [cb] { cb->next(); });
  Links links = Links::load(scene.runtime().log());
  // Copied out because `links` is gone by the time a button is clicked.
  std::string site = links.get("city_site"), trucks_link = links.get("city_trucks"),
              bus = links.get("city_bus");
  on("Site", [cb, site] { cb->Open_URL(site); });
  on("Trucks", [cb, trucks_link] { cb->carad(trucks_link); });
  on("Bus", [cb, bus] { cb->BusAd(bus); });

  // Escape: continue when paused, otherwise pause.
  auto& back = scene.create("BackKey").add<BackKey>();
  back.buttons.push_back(ref_to(*hud.button("Resume")));
  back.buttons.push_back(ref_to(*hud.button("Pause")));
  // Return or Space starts the engine while its button is up.
  auto& start_key = scene.create("StartKey").add<BackKey>();
  start_key.keys = {engine::Key::Return, engine::Key::Space};
  start_key.buttons.push_back(ref_to(*hud.button("EngineStart")));
  start_key.blockers.push_back(ref_to(*hud.pause_panel));
}

}  // namespace scenes
