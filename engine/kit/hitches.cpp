/*
 * Keeps a list of vehicle pointers per runtime, created on demand as a service; the list does not
 * own the vehicles.
 */
#include "engine/kit/hitches.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/runtime.h"

namespace engine {

Hitches& Hitches::of(Runtime& runtime) {
  if (auto* h = runtime.find_service<Hitches>()) return *h;
  auto owned = std::make_unique<Hitches>();
  Hitches& h = *owned;
  runtime.own<Hitches>(std::move(owned));
  return h;
}

void Hitches::add(Vehicle& v) {
  // A vehicle added twice is listed once.
  if (std::find(vehicles_.begin(), vehicles_.end(), &v) == vehicles_.end()) vehicles_.push_back(&v);
}

void Hitches::remove(Vehicle& v) {
  vehicles_.erase(std::remove(vehicles_.begin(), vehicles_.end(), &v), vehicles_.end());
}

}  // namespace engine
