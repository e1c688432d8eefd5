#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Entity;
}

namespace scenes {

// Elements that need another place on a portrait screen than on a landscape
// one (where one arrangement cannot serve both): each is moved to its place
// for the screen's orientation at the start and whenever the screen turns,
// shown or not, so a panel opened later is already laid out.
class TwoWayLayout : public engine::Behaviour {
 public:
  struct Place {
    glm::vec2 anchor;  // as pin() takes them
    glm::vec2 at;
    glm::vec2 size;
  };
  // An element placed as built (with pin(): its anchors meet), which is its
  // landscape place, and where it goes in portrait.
  void add(engine::Entity& element, Place portrait);

  void on_update() override;

 private:
  struct Item {
    engine::Ref<engine::Entity> element;
    Place landscape, portrait;
  };
  std::vector<Item> items_;
  int applied_ = -1;  // the orientation laid out last; none yet
};

}  // namespace scenes
