#include "engine/render/gl/picture_textures.h"

#include <algorithm>
#include <vector>

#include "engine/render/pictures/picture_book.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {
// Each picture's edge pixels are repeated this far around it, so filtering
// (and the smaller mip levels) never mixes in a neighbour. Pictures start on
// a multiple of it, so the first mip levels average the same pixels as a
// texture of the picture's own would: an icon looks the same either way.
constexpr int kGutter = 4;
int padded(int pixels) { return (pixels + 2 * kGutter + kGutter - 1) / kGutter * kGutter; }
// Loading art and other large pictures: painted when first shown.
bool large(const std::string& name) { return name.rfind("loading", 0) == 0; }
}  // namespace

PictureTextures::PictureTextures() {
  std::vector<std::string> names;
  for (const std::string& name : PictureBook::names())
    if (!large(name)) names.push_back(name);
  std::vector<Picture> small = PictureBook::paint_all(names);
  std::stable_sort(small.begin(), small.end(),
                   [](const Picture& a, const Picture& b) { return a.height > b.height; });
  const int n = kAtlasSize;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
  int x = 0, y = 0, shelf = 0;
  std::vector<Picture*> homeless;
  for (Picture& p : small) {
    int w = padded(p.width), h = padded(p.height);
    if (x + w > n) x = 0, y += shelf, shelf = 0;
    if (p.width > kLargest || p.height > kLargest || y + h > n) {
      homeless.push_back(&p);
      continue;
    }
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        int sx = std::clamp(col - kGutter, 0, p.width - 1);
        int sy = std::clamp(row - kGutter, 0, p.height - 1);
        std::copy_n(&p.pixels[static_cast<size_t>((sy * p.width + sx) * 4)], 4,
                    &px[static_cast<size_t>(((y + row) * n + x + col) * 4)]);
      }
    glm::vec4 corners(x + kGutter, y + kGutter, x + kGutter + p.width, y + kGutter + p.height);
    found_[p.name] = {nullptr, corners / static_cast<float>(n), {p.width, p.height}, p.border};
    x += w;
    shelf = std::max(shelf, h);
  }
  GlTexture::Options o;
  atlas_ = std::make_unique<GlTexture>(n, n, px.data(), o);
  for (auto& [name, f] : found_) f.texture = atlas_.get();
  for (Picture* p : homeless) {
    // Larger than an icon (portraits and the like): few screens show them, so
    // they wait on the CPU side for nothing and are painted again when shown.
    if (p->width > kLargest || p->height > kLargest) continue;
    own_[p->name] = std::make_unique<GlTexture>(p->width, p->height, p->pixels.data(), o);
    found_[p->name] = {own_[p->name].get(), {0, 0, 1, 1}, {p->width, p->height}, p->border};
  }
}

PictureTextures::Found PictureTextures::get(const std::string& name, Log* log) {
  if (auto it = found_.find(name); it != found_.end()) return it->second;
  if (!PictureBook::has(name)) {
    // The name is remembered only when there is a log to tell, so a lookup without one does not
    // use up the message.
    if (log && missing_.insert(name).second) log->write("no picture named '" + name + "'");
    return {};
  }
  Picture p = PictureBook::paint(name);
  GlTexture::Options o;
  own_[name] = std::make_unique<GlTexture>(p.width, p.height, p.pixels.data(), o);
  return found_[name] = {own_[name].get(), {0, 0, 1, 1}, {p.width, p.height}, p.border};
}

size_t PictureTextures::gpu_bytes() const {
  size_t n = atlas_ ? atlas_->bytes() : 0;
  for (auto& [name, t] : own_) n += t->bytes();
  return n;
}

size_t PictureTextures::in_atlas() const {
  return static_cast<size_t>(std::count_if(found_.begin(), found_.end(), [&](const auto& f) {
    return f.second.texture == atlas_.get();
  }));
}

}  // namespace engine
