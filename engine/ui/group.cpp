/*
 * Works out opacity and the control switch by climbing from an entity to the top of its tree on
 * each call; nothing is cached, so a change in a group shows at the next query.
 */
#include "engine/ui/group.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/entity.h"

namespace engine {

void Group::set_opacity(float a) {
  // NaN fails both comparisons below and would be stored as it is, then spoil every product it
  // enters.
  if (std::isnan(a)) a = 0.0f;
  opacity_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
}

float Group::opacity_at(const Entity& e) {
  float a = 1.0f;
  for (const Entity* x = &e; x; x = x->parent())
    for (auto& c : x->components())
      if (auto* g = dynamic_cast<const Group*>(c.get())) a *= g->opacity_;
  return a;
}

bool Group::interactable_at(const Entity& e) {
  // One group turned off is enough: a group inside it that is on cannot turn its controls back on.
  for (const Entity* x = &e; x; x = x->parent())
    for (auto& c : x->components())
      if (auto* g = dynamic_cast<const Group*>(c.get()); g && !g->interactable) return false;
  return true;
}

float Group::effective_opacity() const { return opacity_at(entity()); }
bool Group::effective_interactable() const { return interactable_at(entity()); }

std::string Group::describe() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "opacity %.2f", opacity_);
  return buf;
}

}  // namespace engine
