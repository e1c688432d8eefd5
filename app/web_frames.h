#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace engine {
class Runtime;
}

namespace app {

// In a browser the page owns the loop: frame() runs from its frame callback
// (once per display refresh) until it returns false. Returns at once.
void web_frames(engine::Runtime& rt, std::function<bool()> frame);
// Where the game's screen sits in the canvas this frame (drawable pixels from
// the bottom left): a scene the other way up is drawn inside a letterbox.
void web_screen_at(glm::ivec2 origin);

}  // namespace app
