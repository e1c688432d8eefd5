/*
 * Turns contact events into calls on the scripts of the receiving entity. deliver() resolves both
 * ids, walks the entity's components and runs call() inside the runtime's guard, with hook_name()
 * supplying the label for that hook.
 */
#include "engine/physics/contact_delivery.h"

#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

const char* hook_name(const ContactEvent& ev) {
  using P = ContactEvent::Phase;
  if (ev.trigger)
    return ev.phase == P::kEnter  ? "trigger enter"
           : ev.phase == P::kStay ? "trigger stay"
                                  : "trigger exit";
  return ev.phase == P::kEnter ? "collision enter" : "collision exit";
}

void call(Behaviour& b, const ContactEvent& ev, Entity& other) {
  using P = ContactEvent::Phase;
  if (ev.trigger) {
    if (ev.phase == P::kEnter) b.on_trigger_enter(other);
    if (ev.phase == P::kStay) b.on_trigger_stay(other);
    if (ev.phase == P::kExit) b.on_trigger_exit(other);
  } else {
    if (ev.phase == P::kEnter) b.on_collision_enter(other);
    if (ev.phase == P::kExit) b.on_collision_exit(other);
  }
}

}  // namespace

void ContactDelivery::deliver(Runtime& runtime, const std::vector<ContactEvent>& events) {
  for (const ContactEvent& ev : events) {
    // Ids are looked up afresh for each event, because a hook run for an earlier one may have
    // destroyed either entity.
    Entity* self = EntityTable::lookup(ev.self);
    Entity* other = EntityTable::lookup(ev.other);
    if (!self || !other || !self->shown()) continue;
    // By index: a hook may add components to the entity.
    for (size_t i = 0; i < self->components().size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(self->components()[i].get());
      // active() is asked right before each call, so a change made by an earlier hook counts.
      if (!b || !b->active()) continue;
      runtime.guard(b, hook_name(ev), [&] { call(*b, ev, *other); });
    }
  }
}

}  // namespace engine
