#pragma once
#include <functional>

namespace engine {
class Runtime;
}

namespace app {

// In a browser the page owns the loop: frame() runs from its frame callback
// (once per display refresh) until it returns false. Returns at once.
void web_frames(engine::Runtime& rt, std::function<bool()> frame);

}  // namespace app
