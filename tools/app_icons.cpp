// Writes the game's desktop icons at build time: OUT/SIZExSIZE/apps/NAME.png
// for each size of the hicolor theme the install rules ship.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/png_file.h"
#include "scenes/build/app_icon_painter.h"

namespace {

// A picture's pixels are premultiplied; a PNG's are not.
std::vector<uint8_t> straight(const engine::Picture& picture) {
  std::vector<uint8_t> out = picture.pixels;
  for (size_t i = 0; i < out.size(); i += 4) {
    unsigned a = out[i + 3];
    for (size_t k = 0; k < 3 && a > 0; ++k)
      out[i + k] = static_cast<uint8_t>(std::min(255u, (out[i + k] * 255u + a / 2) / a));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fifthwheel_icons OUT_FOLDER NAME\n");
    return 2;
  }
  for (int size : {64, 128, 256}) {
    std::string side = std::to_string(size);
    std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string path = (folder / (std::string(argv[2]) + ".png")).string();
    engine::Picture icon = scenes::app_icon(size);
    if (!engine::PngFile::write(path, icon.width, icon.height, straight(icon), true)) {
      std::fprintf(stderr, "fifthwheel_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
