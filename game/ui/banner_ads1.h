#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// Hides the pause control whenever its own object (a banner panel) shows, so
// the two never sit on top of each other.
class BannerAds1 : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> pausebtn;

  void on_shown() override;
};

}  // namespace game
