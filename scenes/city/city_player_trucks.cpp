#include <string>

#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/player_truck.h"
#include "scenes/build/shapes.h"
#include "scenes/build/truck_parts.h"
#include "scenes/city/city_parts.h"

namespace scenes {

using engine::Entity;
using engine::Primitive;

CityTruck build_city_truck(Shapes& s, int index) {
  CityTruck t;
  engine::Vehicle& v = player_truck(s, index);
  t.vehicle = &v;
  t.entity = &v.entity();
  // A turn in front of a trailer made beyond a level crossing ends further off
  // than a yard's: the autopilot backs the whole way from there.
  v.autopilot().reverse_range = 100.0f;
  // Its part variants, hidden, and the script that puts on the saved ones when
  // this truck is shown as the chosen one.
  t.record = equip_city_truck(s.scene(), *t.entity, CityTrucks::dims(index),
                              "Truck" + std::to_string(index + 1), nullptr)
                 .record;
  // The mirror views: cameras looking back from the cab's corners.
  const glm::vec4 views[2] = {{0.79f, 0.36f, 0.18f, 0.16f}, {0.03f, 0.36f, 0.18f, 0.16f}};
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? 1.6f : -1.6f;
    Entity& m = s.group(t.entity, side == 0 ? "RightMirror" : "LeftMirror", {x, 2.8f, 2.4f},
                        side == 0 ? 172.0f : 188.0f);
    auto& cam = m.add<engine::Camera>();
    cam.order = 1;
    cam.clear = engine::Camera::Clear::depth_only;
    cam.viewport = views[side];
    cam.set_field_of_view(40.0f);
    cam.set_far_clip(160.0f);
    m.set_shown(false);
    t.mirrors[side] = &m;
  }
  return t;
}

Entity& build_finish_effect(Shapes& s, Entity& on) {
  Entity& e = s.group(&on, "FinishEffect", {0, 0, 0});
  for (int k = 0; k < 10; ++k) {
    float a = k * 36.0f;
    glm::vec3 p = glm::angleAxis(glm::radians(a), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 5.5f);
    s.mesh(&e, "Spark", Primitive::sphere, k % 2 ? "marker" : "guide_delivery",
           p + glm::vec3(0, 3.0f + (k % 3), 0), {0.6f, 0.6f, 0.6f});
  }
  e.set_shown(false);
  return e;
}

}  // namespace scenes
