#pragma once

namespace engine {
class Scene;
}

// A busy driving scene for the frame benchmark until the game's own scenes
// are heavier: about 300 meshes (a road with markings, six trucks with cab,
// chassis, turning wheels and trailer, trees, sheds, lamps), the sun with
// soft shadows and a yard lamp, and a driving screen of about 100 interface
// elements with text, icons, a gauge and a scrolling list.
void build_stress_scene(engine::Scene& scene);
