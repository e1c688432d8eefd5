#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Garage": the city career's customization screens around the truck chosen
// in the store, on a turntable: the per-truck parts shop first, the older shop
// behind its tab, and the way back to "Menu".
void build_garage(engine::Scene& scene);

}  // namespace scenes
