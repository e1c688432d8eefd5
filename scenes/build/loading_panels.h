#pragma once
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

class UiBuilder;

// The loading curtain's panels, on a canvas of their own above everything
// else, all hidden: each a full-screen picture with a driving tip.
std::vector<engine::Entity*> build_loading_panels(UiBuilder& ui);

}  // namespace scenes
