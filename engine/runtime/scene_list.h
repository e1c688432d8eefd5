#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A scene the build knows: its name and the code that builds its entities.
// A scene's build index is its position in the list.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};
using SceneList = std::vector<SceneEntry>;

}  // namespace engine
