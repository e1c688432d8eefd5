#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/pictures/picture.h"

namespace engine {

// Paints a picture from shapes given as signed distances (negative inside),
// each edge antialiased over one pixel. Coordinates run 0 … 1 across the
// width, from the bottom-left corner, and 0 … height/width up; distances are
// in those units too.
class PictureCanvas {
 public:
  using Distance = std::function<float(glm::vec2)>;
  using Paint = std::function<glm::vec4(glm::vec2)>;  // straight colour at a point

  PictureCanvas(int width, int height);
  float aspect() const { return static_cast<float>(height_) / static_cast<float>(width_); }

  // Lays a shape over what is there.
  void fill(const Distance& shape, glm::vec4 colour);
  void fill(const Distance& shape, const Paint& paint);
  // Takes a shape out of what is there (holes, cut-outs).
  void erase(const Distance& shape);
  // A soft dark shadow of the shape, offset and blurred by `blur`.
  void shadow(const Distance& shape, glm::vec2 offset, float blur, float strength);

  Picture finish(std::string name, int border = 0) const;

  // Shapes.
  static Distance circle(glm::vec2 c, float r);
  static Distance ring(glm::vec2 c, float r, float thickness);
  static Distance box(glm::vec2 c, glm::vec2 half, float corner = 0);
  static Distance segment(glm::vec2 a, glm::vec2 b, float r);  // a line with round ends
  static Distance polygon(std::vector<glm::vec2> points);
  // A band along a circle from angle a0 to a1 (degrees, counter-clockwise from +x).
  static Distance arc(glm::vec2 c, float r, float thickness, float a0, float a1);
  static Distance join(Distance a, Distance b);
  static Distance cut(Distance a, Distance b);  // a without b
  static Distance grow(Distance a, float by);   // outline of a, by units wider

 private:
  template <class F>
  void each(const Distance& shape, float reach, F&& f);

  int width_, height_;
  std::vector<glm::vec4> px_;  // premultiplied
};

}  // namespace engine
