/*
 * Reaches the scene and runtime through the owning entity, so attach the component first.
 */
#include "engine/runtime/component.h"

#include "engine/runtime/entity.h"
#include "engine/runtime/scene.h"

namespace engine {

Scene& Component::scene() const { return entity_->scene(); }
Runtime& Component::runtime() const { return entity_->scene().runtime(); }

}  // namespace engine
