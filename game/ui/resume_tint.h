#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// The pause panel greys the controls it previews (buttonAlpha); this gives
// them their own colour back when the panel hides, keeping the opacity the
// player chose, so the resumed controls look as live as they are. It sits
// beside the buttonAlpha, under the panel.
class ResumeTint : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::Entity>> controls;  // each carries an image
  engine::List<glm::vec3> colours;                     // control i's own colour

  void on_hidden() override;
};

}  // namespace game
