#include "scenes/scene_list.h"

namespace scenes {

engine::SceneList scene_list() {
  engine::SceneList list;
  // Scenes join the list as they are built, in the order of the build's scene list.
  return list;
}

}  // namespace scenes
