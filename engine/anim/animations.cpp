/*
 * Holds the live animated components in an unordered array and steps them once a frame. Each
 * component stores its own index there, so joining and leaving need no search, and repeating
 * either does nothing.
 */
#include "engine/anim/animations.h"

#include "engine/anim/animated.h"
#include "engine/runtime/runtime.h"

namespace engine {

Animations::~Animations() {
  // Components may outlive the system; without the pointer their destructors no longer call
  // leave() on it.
  for (Animated* a : live_) {
    a->slot_ = -1;
    a->animations_ = nullptr;
  }
}

Animations& Animations::install(Runtime& runtime) {
  if (auto* a = runtime.find_service<Animations>()) return *a;
  auto owned = std::make_unique<Animations>(runtime);
  Animations& a = *owned;
  runtime.own<Animations>(std::move(owned));
  runtime.add_system(a);
  return a;
}

void Animations::join(Animated& a) {
  if (a.slot_ >= 0) return;
  a.slot_ = static_cast<int32_t>(live_.size());
  live_.push_back(&a);
}

void Animations::leave(Animated& a) {
  if (a.slot_ < 0) return;
  size_t i = static_cast<size_t>(a.slot_);
  if (i + 1 != live_.size()) {
    // The last entry fills the gap: when slot 1 of 4 leaves, slot 3 moves there.
    live_[i] = live_.back();
    live_[i]->slot_ = static_cast<int32_t>(i);
  }
  live_.pop_back();
  a.slot_ = -1;
}

void Animations::animate(Runtime& runtime) {
  double dt = runtime.clock().dt_exact();
  if (dt <= 0.0) return;  // paused: no pose changes, no transitions
  for (size_t i = 0; i < live_.size(); ++i) {
    Animated* a = live_[i];
    runtime.guard(a, "animate", [&] { a->animate(dt); });
  }
}

}  // namespace engine
