#pragma once
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "tests/support/ui_world.h"

namespace testing_support {

// A test world with every service the camera, ambience and widget scripts
// use: input, canvas, render settings, device and physics.
class SceneWorld : public UiWorld {
 public:
  engine::Render& render = engine::Render::install(rt);
  engine::Device& device = engine::Device::install(rt);
  engine::Physics& physics = engine::Physics::install(rt);
};

}  // namespace testing_support
