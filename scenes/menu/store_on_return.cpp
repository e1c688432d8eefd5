#include "scenes/menu/store_on_return.h"

#include "game/garage/menu_scene.h"

namespace scenes {

bool StoreOnReturn::from_garage = false;

void StoreOnReturn::on_start() {
  if (!from_garage) return;
  from_garage = false;
  menu->ButtonFunction("play");
}

}  // namespace scenes
