#pragma once
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/scene.h"
#include "game/customization/truck_obj.h"

namespace testing_support {

// A truck model with `per_kind` hidden variants of every part kind and its
// catalogue record, for the customization scripts' fixture scenes.
inline game::truckObj& fixture_truck(engine::Scene& sc, const std::string& name, int per_kind = 4) {
  engine::Entity& root = sc.create(name);
  game::truckObj& rec = root.add<game::truckObj>();
  rec.mainBody = std::make_shared<engine::Material>(name + "Body");
  auto fill = [&](game::truckObj::Parts& parts, const std::string& kind) {
    for (int i = 0; i < per_kind; ++i) {
      engine::Entity& e = sc.create(name + kind + std::to_string(i), &root);
      e.set_shown(false);
      parts.push_back(e);
    }
  };
  fill(rec.hoods, "Hood");
  fill(rec.grillLights, "Grill");
  fill(rec.steelFrames, "Steel");
  fill(rec.headLights, "Headlight");
  fill(rec.interiorLights, "Ilight");
  fill(rec.curtains, "Curtain");
  fill(rec.monuments, "Ornament");
  return rec;
}

// Which items of a list are shown.
inline std::vector<int> shown_items(const game::truckObj::Parts& parts) {
  std::vector<int> out;
  for (int i = 0; i < parts.count(); ++i)
    if (parts[i]->shown_self()) out.push_back(i);
  return out;
}

}  // namespace testing_support
