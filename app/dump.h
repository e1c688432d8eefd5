#pragma once
#include <string>

namespace engine {
class Scene;
}

namespace app {

// The loaded scene's entity tree: name, shown, tag, components and what they
// say about themselves (a label's text), one entity a line, indented.
std::string dump_scene(const engine::Scene& scene);

}  // namespace app
