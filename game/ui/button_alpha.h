#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Slider;
}

namespace game {

// On-screen controls whose see-through-ness follows a slider: every frame
// their images are set to a 40% grey with the slider's value as opacity.
class buttonAlpha : public engine::Behaviour {
 public:
  float alpha = 0.0f;
  engine::Ref<engine::Slider> volume;
  engine::List<engine::Ref<engine::Entity>> buttons;  // each carries an image

  static constexpr float kGrey = 0.4f;

  void on_update() override;
};

}  // namespace game
