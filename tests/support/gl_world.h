#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/window/game_window.h"
#include "tests/support/ui_world.h"

namespace testing_support {

// A UI world drawn for real: an offscreen window (no display needed) and the
// GL renderer taking part in every frame. Pixels are read back after a frame.
class GlWorld : public UiWorld {
 public:
  explicit GlWorld(glm::ivec2 size = {1280, 720}, bool gles = false) {
    engine::WindowSettings ws;
    ws.offscreen = true;
    ws.gles = gles;
    ws.width = size.x;
    ws.height = size.y;
    std::string error;
    window = engine::GameWindow::open(ws, &error);
    if (!window) throw std::runtime_error(error);
    renderer = engine::GlRenderer::make(window->es(), &error);
    if (!renderer) throw std::runtime_error(error);
    // Tests draw every quality level, whatever this renderer would be held to.
    renderer->set_quality_ceiling(engine::Device::kHighestQuality);
    rt.add_system(*renderer);
    resize(size);
  }
  ~GlWorld() { rt.remove_system(*renderer); }

  void resize(glm::ivec2 size) {
    renderer->set_frame_size(size);
    canvas.set_screen_size(glm::vec2(size));
  }
  glm::ivec2 size() const { return renderer->frame_size(); }

  // Steps a frame and reads what it drew.
  void draw() {
    frames(1);
    pixels = renderer->read_pixels();
    // FW_TEST_PNG_DIR keeps each test's last frame, to look at.
    if (const char* dir = std::getenv("FW_TEST_PNG_DIR")) {
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::replace(name.begin(), name.end(), '/', '_');
      save(std::string(dir) + "/" + name + ".png");
    }
  }
  // A pixel from the bottom-left corner, 0 … 1.
  glm::vec4 at(int x, int y) const {
    const uint8_t* p = &pixels[static_cast<size_t>((y * size().x + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  }

  // What a rectangle of pixels holds: its mean colour and how much it varies.
  struct Region {
    glm::vec3 mean{0};
    float spread = 0;  // the largest standard deviation of a channel
  };
  Region region(glm::ivec2 min, glm::ivec2 max) const {
    Region r;
    glm::vec3 sum(0), sq(0);
    int n = 0;
    for (int y = min.y; y < max.y; ++y)
      for (int x = min.x; x < max.x; ++x, ++n) {
        glm::vec3 c(at(x, y));
        sum += c;
        sq += c * c;
      }
    if (n == 0) return r;
    r.mean = sum / float(n);
    glm::vec3 var = sq / float(n) - r.mean * r.mean;
    r.spread = std::sqrt(std::max({var.r, var.g, var.b, 0.0f}));
    return r;
  }
  void save(const std::string& path) { renderer->write_png(path); }

  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  std::vector<uint8_t> pixels;
};

inline void expect_colour(glm::vec3 got, glm::vec3 want, float tolerance = 0.02f) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace testing_support
