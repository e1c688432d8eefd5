#include "engine/ui/image.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

float clamp01(float v) {
  if (std::isnan(v)) return 0.0f;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

void Image::set_fill(float f) { fill_ = clamp01(f); }

float Image::drawn_alpha() const { return clamp01(colour.a); }

std::string Image::describe() const {
  std::string s = picture.empty() ? "image" : "image " + picture;
  if (fill_method != FillMethod::Whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " fill %.2f", fill_);
    s += buf;
  }
  return s;
}

}  // namespace engine
