/*
 * Rasterises signed-distance shapes into a float buffer of premultiplied colour. The shape
 * functions return closures that can be nested; fill(), erase() and shadow() pass one to each(),
 * which finds the pixels near it and hands over their distances in pixels for blending. Drawing
 * order matters, since each call blends with what is already there. finish() converts the buffer
 * to bytes.
 */
#include "engine/render/pictures/picture_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

PictureCanvas::PictureCanvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width * height), glm::vec4(0)) {}

// Calls f with the stored pixel, its centre in shape units and its distance in pixels, for pixels
// no farther out than `reach`. One sample at a tile's centre can rule out all 64 pixels, so a
// shape function that overstates distances by more than the margin could lose whole tiles.
template <class F>
void PictureCanvas::each(const Distance& shape, float reach, F&& f) {
  constexpr int kTile = 8;
  float unit = 1.0f / static_cast<float>(width_);  // one pixel in shape units
  // A tile whose centre is farther from the shape than its own half-diagonal
  // (with room for shapes whose distances are a little short) has nothing to paint.
  float skip = (kTile * 0.7072f + reach + 1.0f) * 1.25f;
  // With a reach of 0.5, tiles are skipped beyond (5.66 + 0.5 + 1) × 1.25, about 8.9 pixels.
  for (int ty = 0; ty < height_; ty += kTile)
    for (int tx = 0; tx < width_; tx += kTile) {
      glm::vec2 centre((static_cast<float>(tx) + kTile * 0.5f) * unit,
                       (static_cast<float>(ty) + kTile * 0.5f) * unit);
      if (shape(centre) / unit > skip) continue;
      // The min() stops tiles that overhang the right or top edge when the size is not a multiple
      // of 8.
      for (int y = ty; y < std::min(ty + kTile, height_); ++y)
        for (int x = tx; x < std::min(tx + kTile, width_); ++x) {
          glm::vec2 p((static_cast<float>(x) + 0.5f) * unit, (static_cast<float>(y) + 0.5f) * unit);
          float d = shape(p) / unit;  // in pixels
          if (d > reach) continue;
          f(px_[static_cast<size_t>(y * width_ + x)], p, d);
        }
    }
}

void PictureCanvas::fill(const Distance& shape, glm::vec4 colour) {
  fill(shape, [colour](glm::vec2) { return colour; });
}

void PictureCanvas::fill(const Distance& shape, const Paint& paint) {
  each(shape, 0.5f, [&](glm::vec4& dst, glm::vec2 p, float d) {
    glm::vec4 c = paint(p);
    // Coverage falls from 1 at half a pixel inside the edge, through 0.5 on it, to 0 at half a
    // pixel outside, which is why the reach is 0.5. The paint's straight colour is premultiplied
    // on the next line.
    float a = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
    dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.0f - a);
  });
}

// Scaling all four channels together keeps the premultiplied colour consistent with its reduced
// alpha.
void PictureCanvas::erase(const Distance& shape) {
  each(shape, 0.5f,
       [](glm::vec4& dst, glm::vec2, float d) { dst *= 1.0f - std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void PictureCanvas::shadow(const Distance& shape, glm::vec2 offset, float blur, float strength) {
  // The minimum of one pixel also keeps the division by 2 * reach away from zero when blur is 0.
  float reach = std::max(blur * static_cast<float>(width_), 1.0f);  // in pixels
  Distance moved = [shape, offset](glm::vec2 p) { return shape(p - offset); };
  each(moved, reach, [&](glm::vec4& dst, glm::vec2, float d) {
    // The smooth step runs from `reach` inside the outline to `reach` outside it, so alpha is
    // exactly half of `strength` on the outline itself.
    float t = std::clamp((d + reach) / (2 * reach), 0.0f, 1.0f);
    float a = strength * (1 - t * t * (3 - 2 * t));
    dst = glm::vec4(0, 0, 0, a) + dst * (1.0f - a);
  });
}

// Leaves the canvas untouched, so drawing can go on afterwards. Channels are clamped before
// rounding, because a value above 1 would wrap round in a byte.
Picture PictureCanvas::finish(std::string name, int border) const {
  Picture p;
  p.name = std::move(name);
  p.width = width_;
  p.height = height_;
  p.border = border;
  p.pixels.resize(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i)
    for (int k = 0; k < 4; ++k)
      p.pixels[i * 4 + static_cast<size_t>(k)] =
          static_cast<uint8_t>(std::lround(std::clamp(px_[i][k], 0.0f, 1.0f) * 255.0f));
  return p;
}

PictureCanvas::Distance PictureCanvas::circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

// r is the middle of the band: r 0.44 with t 0.09 covers 0.395 to 0.485.
PictureCanvas::Distance PictureCanvas::ring(glm::vec2 c, float r, float t) {
  return [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - t * 0.5f; };
}

PictureCanvas::Distance PictureCanvas::box(glm::vec2 c, glm::vec2 half, float corner) {
  return [=](glm::vec2 p) {
    // Measures against a box shrunk by `corner`, whose distance is then reduced by the same
    // amount. The rounding is thus taken out of `half` and the outer size stays the same.
    glm::vec2 q = glm::abs(p - c) - half + glm::vec2(corner);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

PictureCanvas::Distance PictureCanvas::segment(glm::vec2 a, glm::vec2 b, float r) {
  return [=](glm::vec2 p) {
    glm::vec2 pa = p - a, ba = b - a;
    // h is the nearest point's position along the line, held between the ends. The tiny minimum
    // lets a equal b, which gives a disc.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
  };
}

// Needs at least one point. The distance comes from the nearest edge and the sign from counting
// edge crossings to the right of p, so the points may run either way round.
PictureCanvas::Distance PictureCanvas::polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      glm::vec2 e = v[j] - v[i], w = p - v[i];
      glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // The first test passes only for edges with ends at different heights, so the division never
      // meets a zero.
      if ((v[i].y > p.y) != (v[j].y > p.y) &&
          p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
  };
}

PictureCanvas::Distance PictureCanvas::arc(glm::vec2 c, float r, float t, float a0, float a1) {
  float b0 = glm::radians(a0), b1 = glm::radians(a1);
  glm::vec2 e0 = c + r * glm::vec2(std::cos(b0), std::sin(b0));
  glm::vec2 e1 = c + r * glm::vec2(std::cos(b1), std::sin(b1));
  return [=](glm::vec2 p) {
    glm::vec2 q = p - c;
    float a = std::atan2(q.y, q.x);
    float span = b1 - b0;
    // Angle past a0, wrapped into one turn; the added 4π keeps fmod's operand positive for a0 up
    // to 540 degrees. For an arc from 300 to 420, a point at 30 gives 450 mod 360 = 90, within the
    // span of 120. a1 must not be below a0.
    float rel = std::fmod(a - b0 + 4 * float(M_PI), 2 * float(M_PI));
    if (rel <= span) return std::abs(glm::length(q) - r) - t * 0.5f;
    // Outside the span the nearer end point counts, which gives the band round ends.
    return std::min(glm::length(p - e0), glm::length(p - e1)) - t * 0.5f;
  };
}

PictureCanvas::Distance PictureCanvas::join(Distance a, Distance b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

PictureCanvas::Distance PictureCanvas::cut(Distance a, Distance b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

// Subtracting moves the outline outwards; a negative `by` shrinks the shape, as the frame picture
// does to cut its hole.
PictureCanvas::Distance PictureCanvas::grow(Distance a, float by) {
  return [=](glm::vec2 p) { return a(p) - by; };
}

}  // namespace engine
