#pragma once
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "tests/support/ui_world.h"

namespace testing_support {

// The interface test world with handles on the other services the camera,
// ambience and widget scripts use (the test world installs them all).
class SceneWorld : public UiWorld {
 public:
  engine::Render& render = rt.service<engine::Render>();
  engine::Device& device = rt.service<engine::Device>();
  engine::Physics& physics = rt.service<engine::Physics>();
};

}  // namespace testing_support
