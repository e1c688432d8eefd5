#pragma once
#include "engine/render/material.h"
#include "engine/runtime/component.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// One city truck's catalogue: its body paint and its part variants, kind by
// kind. The parts belong to the truck's model and are only shown or hidden;
// item i of a kind is entry i of its list.
class truckObj : public engine::Component {
 public:
  using Parts = engine::List<engine::Ref<engine::Entity>>;

  engine::MaterialPtr mainBody;  // the body paint the colour buttons recolour
  Parts hoods;
  Parts interiorLights;
  Parts steelFrames;
  Parts headLights;
  Parts curtains;
  Parts grillLights;
  Parts monuments;
};

}  // namespace game
