/*
 * Ties the city's scripts to entities, HUD widgets and sounds that have already been made. One
 * function creates two controller components with the same set of references and returns them. The
 * other adds a player component to every truck and links it to those two controllers, so the
 * controllers have to come first. Most links dereference a pointer unchecked, so the structs
 * passed in must be filled before either function runs.
 */
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/city/control_button.h"
#include "game/city/player_script.h"
#include "scenes/build/city_hud.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_missions_builder.h"
#include "scenes/city/city_parts.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

using engine::Entity;
using engine::ref_to;

// Returns two pointers, HUD1's first, in the order add_city_player_scripts reads them. The chosen
// truck supplies only the mirrors; the whole fleet comes in through trucks.
std::vector<game::ControlButton*> build_city_controllers(engine::Scene& scene, const CityHud& hud,
                                                         const CityTruck& chosen,
                                                         const std::vector<CityTruck>& trucks,
                                                         const Roadside& roadside,
                                                         const CitySounds& sounds,
                                                         const std::vector<std::string>& tracks) {
  std::vector<game::ControlButton*> huds;
  for (int n = 1; n <= 2; ++n) {
    auto& cb = scene.create("HUD" + std::to_string(n)).add<game::ControlButton>();
    cb.EngnBtn = ref_to(*hud.engine_start);
    cb.mapbtn = ref_to(*hud.map_button);
    // Index 0 is the right side and 1 the left, in the truck's mirrors and the HUD's frames alike.
    // If one array changed order, a mirror would be paired with the other side's frame.
    cb.rightmirror = ref_to(*chosen.mirrors[0]);
    cb.leftmirror = ref_to(*chosen.mirrors[1]);
    cb.rightmirrorFrame = ref_to(*hud.mirror_frames[0]);
    cb.leftmirrorFrame = ref_to(*hud.mirror_frames[1]);
    cb.musicpanel = ref_to(*hud.music_panel);
    cb.musicstopbtn = ref_to(*hud.music_stopped);
    cb.musicplaybtn = ref_to(*hud.music_playing);
    cb.pausepnl = ref_to(*hud.pause_panel);
    cb.kmh = ref_to(*hud.kmh);
    cb.kph = ref_to(*hud.kph);
    cb.minimap = ref_to(*hud.map_panel);
    cb.drvcanvas = ref_to(*hud.drive_controls);
    for (const auto& t : tracks) cb.audios.push_back(t);
    cb.musicplay = ref_to(*sounds.music);
    cb.EngnSound = ref_to(*sounds.engine_start);
    cb.volume = ref_to(*hud.opacity);
    // Truck follows the order of trucks, as the player scripts' own list does, so an index means
    // the same truck in both.
    for (const CityTruck& t : trucks) cb.Truck.push_back(ref_to(*t.entity));
    for (Entity* b : hud.faded) cb.buttons.push_back(ref_to(*b));
    // These are group entities, one for the ring and one for the avenues, not single vehicles.
    // build_city_traffic sets the list and it is copied here, so the traffic must be built
    // earlier.
    for (Entity* t : roadside.traffic) cb.traffic.push_back(ref_to(*t));
    cb.failpnl = ref_to(*hud.fail_panel);
    cb.completepanel = ref_to(*hud.complete_panel);
    cb.Loadingpanel = ref_to(*hud.loading_panel);
    cb.lvlcoins = ref_to(*hud.reward);
    cb.TotalCoins = ref_to(*hud.total);
    cb.fuelpnl = ref_to(*hud.fuel_panel);
    cb.fuelpnlcoins = ref_to(*hud.fuel_coins);
    cb.coinpnl = ref_to(*hud.toll_panel);
    cb.Coinspnltxt = ref_to(*hud.toll_coins);
    cb.fuelpnlmsg = ref_to(*hud.fuel_message);
    cb.coinpnlmsg = ref_to(*hud.toll_message);
    cb.failreason = ref_to(*hud.fail_reason);
    huds.push_back(&cb);
  }

  return huds;
}

// Needs at least two controllers, three HUD signs and two HUD controls, since they are read by
// fixed index with no size check.
void add_city_player_scripts(const std::vector<CityTruck>& trucks, const CityAnchors& city,
                             const MissionAnchors& layouts, const CityHud& hud,
                             const std::vector<game::ControlButton*>& huds, const CityView& view,
                             Entity& effect, const CitySounds& sounds) {
  for (const CityTruck& t : trucks) {
    auto& p = t.entity->add<game::PlayerScript>();
    p.policecam = ref_to(*view.police_camera);
    // The policeman and, below, the boundary may be null; the script's field then keeps its
    // default.
    if (city.policeman) p.policeman = ref_to(*city.policeman);
    p.drvcam = ref_to(*view.rig);
    p.turnleft = ref_to(*hud.signs[0]);
    p.turnright = ref_to(*hud.signs[1]);
    p.gostraight = ref_to(*hud.signs[2]);
    if (city.boundary) p.boundry = ref_to(*city.boundary);
    p.victorypnl = ref_to(*hud.victory_panel);
    p.controlbtns = ref_to(*hud.control_buttons);
    p.mapnl = ref_to(*hud.map_panel);
    p.CB = ref_to(*huds[0]);
    p.CB2 = ref_to(*huds[1]);
    for (Entity* e : layouts.endpoints) p.endpoint.push_back(ref_to(*e));
    for (Entity* e : layouts.carts) p.Cart.push_back(ref_to(*e));
    for (Entity* e : layouts.trailers) p.Trailer.push_back(ref_to(*e));
    for (Entity* e : city.doors) p.door.push_back(ref_to(*e));
    // Each script gets the whole fleet, its own truck included: with three trucks, three scripts
    // hold three references each.
    for (const CityTruck& u : trucks) p.truck.push_back(ref_to(*u.entity));
    for (Entity* e : layouts.levels) p.levels.push_back(ref_to(*e));
    p.control.push_back(ref_to(*hud.controls[0]));
    p.control.push_back(ref_to(*hud.controls[1]));
    for (Entity* e : layouts.map_signs) p.map.push_back(ref_to(*e));
    for (Entity* e : layouts.starts) p.Startposition.push_back(ref_to(*e));
    p.effects.push_back(ref_to(effect));
    p.myCamera = ref_to(*view.camera);
    p.victorysound = ref_to(*sounds.victory);
    p.attachsound = ref_to(*sounds.hitch);
    p.leveltext = ref_to(*hud.level_text);
    p.notice = ref_to(*hud.notice);
  }
}

}  // namespace scenes
