/*
 * Keeps a fixed table of layer names where the position is the layer number and an empty string
 * marks a free slot. Three slots are named from the start, so the first new name given to define()
 * gets layer 3.
 */
#include "engine/physics/layers.h"

namespace engine {

Layers::Layers() {
  names_[kDefault] = "Default";
  names_[kIgnoreRays] = "Ignore Rays";
  names_[kPlayer] = "Player";
}

int Layers::index(const std::string& name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::name(int index) const {
  static const std::string none;
  if (index < 0 || index >= kCount) return none;
  return names_[static_cast<size_t>(index)];
}

int Layers::define(const std::string& name) {
  if (name.empty()) return -1;
  if (int i = index(name); i >= 0) return i;
  for (int i = 0; i < kCount; ++i) {
    if (names_[static_cast<size_t>(i)].empty()) {
      names_[static_cast<size_t>(i)] = name;
      return i;
    }
  }
  return -1;
}

uint32_t Layers::mask(std::initializer_list<const char*> names) const {
  uint32_t m = 0;
  // An unknown name has index -1, which bit() turns into 0; "Default" and "Player" give 1 | 4 = 5.
  for (const char* n : names) m |= bit(index(n));
  return m;
}

}  // namespace engine
