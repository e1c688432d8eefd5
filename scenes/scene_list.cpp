#include "scenes/scene_list.h"

#include "scenes/build/level_card_painter.h"
#include "scenes/build/pictures/game_pictures.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/build/ui_builder.h"
#include "scenes/city/city.h"
#include "scenes/gameplay/gameplay.h"
#include "scenes/garage/garage.h"
#include "scenes/level_selection.h"
#include "scenes/main_menu/main_menu.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/portraits.h"
#include "scenes/splash.h"
#include "scenes/traffic/trafficmode1.h"

namespace scenes {

engine::SceneList scene_list() {
  // The game's own pictures and sounds, before anything paints or plays them.
  add_game_pictures();
  SoundBank::add_to_stock();
  add_level_cards();
  add_portraits();
  engine::SceneList list;
  // Scenes join the list as they are built, in the order of the build's scene list.
  // The semi-truck screens are laid out on the landscape reference and pinned
  // to the screen's edges, so they fit a portrait screen too.
  list.push_back({"Splash", both_orientations<build_splash>});
  list.push_back({"Menu", build_menu});
  list.push_back({"city", build_city, prepare_city});
  list.push_back({"MainMenu", both_orientations<build_main_menu>, prepare_main_menu});
  list.push_back({"LevelSelection", both_orientations<build_level_selection>});
  list.push_back({"GamePlay", both_orientations<build_gameplay>, prepare_gameplay});
  list.push_back({"trafficmode1", build_trafficmode1});
  list.push_back({"Garage", build_garage});
  return list;
}

}  // namespace scenes
