/*
 * Clamps what scripts set and describes the picture for dumps; the colour itself stays unclamped,
 * so an alpha of 1.4 is kept but drawn as 1.
 */
#include "engine/ui/image.h"

#include <cstdio>

#include "engine/runtime/fraction.h"

namespace engine {

void Image::set_fill(float f) { fill_ = clamp01(f); }

float Image::drawn_alpha() const { return clamp01(colour.a); }

std::string Image::describe() const {
  std::string s = picture.empty() ? "image" : "image " + picture;
  // Whole ignores the fraction, so it is left out.
  if (fill_method != FillMethod::Whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " fill %.2f", fill_);
    s += buf;
  }
  return s;
}

}  // namespace engine
