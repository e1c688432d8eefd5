#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

// The 32 physics layers an entity can sit on, by name. Scripts ask for a
// layer by its name ("Player") and build masks for ray casts from names.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAll = 0xffffffffu;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRays = 1;
  static constexpr int kPlayer = 2;

  Layers();
  // -1 when no layer has that name.
  int index(const std::string& name) const;
  const std::string& name(int index) const;  // "" for an unnamed or bad index
  // Names the first free layer (or returns the layer that has the name); -1 when full.
  int define(const std::string& name);
  // A mask of the named layers; unknown names add nothing.
  uint32_t mask(std::initializer_list<const char*> names) const;
  // What a ray sees by default: every layer but "Ignore Rays".
  static constexpr uint32_t kRayDefault = kAll & ~(1u << kIgnoreRays);
  static constexpr uint32_t bit(int layer) {
    return layer >= 0 && layer < kCount ? 1u << layer : 0u;
  }

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
