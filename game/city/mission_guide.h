#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Minimap;
}  // namespace engine

namespace game {

class HitchNotice;

// Shows the running mission's way: the guide arrows to its trailer until the
// trailer is coupled, then the arrows on to the finish, with the minimap's
// route and distance following them (a parking task has only the second
// part); and tells the driver when the coupling takes.
class MissionGuide : public engine::Behaviour {
 public:
  // Per mission: the arrows to the trailer (none for a parking task) and the
  // arrows from it to the finish, each a group of arrows in order.
  engine::List<engine::Ref<engine::Entity>> approach;
  engine::List<engine::Ref<engine::Entity>> delivery;
  engine::List<engine::Ref<engine::Entity>> Trailer;   // one per mission
  engine::List<engine::Ref<engine::Entity>> endpoint;  // one per mission
  engine::Ref<engine::Minimap> map;
  // The way's remaining length, written every frame (also where the map
  // panel is not shown).
  engine::Ref<engine::Label> distance;
  engine::Ref<HitchNotice> notice;

  void on_start() override;
  void on_update() override;

 private:
  bool haul() const;     // the mission fetches its trailer first
  bool hitched() const;  // and has it coupled now
};

}  // namespace game
