/*
 * Gives two entities their motion: the turntable gets its script as is, the stand a steady turn
 * about y.
 */
#include "scenes/main_menu/showroom_motion.h"

#include "game/ambience/wheel_rotator.h"
#include "game/cameras/turntable_camera_script.h"

namespace scenes {

void add_showroom_motion(engine::Entity& turntable, engine::Entity& hood_stand) {
  turntable.add<game::camerascript>();
  auto& stand = hood_stand.add<game::wheelrotator>();
  stand.speed = kHoodStandSpeed;
  stand.y = true;
}

}  // namespace scenes
