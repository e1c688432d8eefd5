#pragma once
#include "engine/runtime/scene_list.h"

namespace scenes {

// The build's scene list, in build order (a scene's build index is its place).
engine::SceneList scene_list();

}  // namespace scenes
