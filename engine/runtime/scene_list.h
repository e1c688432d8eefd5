#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Scene;

// A scene the build knows: its name, the code that builds its entities and,
// if it has any, the code that starts making what it needs (textures, sounds)
// on workers before it opens. A scene's build index is its position in the list.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
  std::function<void(Runtime&)> prepare = {};
};
using SceneList = std::vector<SceneEntry>;

}  // namespace engine
