#pragma once
#include "engine/render/pictures/picture.h"

namespace scenes {

// The game's icon for the desktop's menus: the white truck on a rounded
// orange tile, painted at size × size pixels.
engine::Picture app_icon(int size);

}  // namespace scenes
