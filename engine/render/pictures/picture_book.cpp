/*
 * Keeps a table from picture names to the functions that paint them, and a sorted list of the same
 * names for callers to read. Painting looks the name up, runs its function and stamps the name on
 * the result. The table and the list have no lock, so additions must be over before paint_all
 * reads the table from several threads.
 */
#include "engine/render/pictures/picture_book.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "engine/render/pictures/panel_painter.h"

namespace engine {

namespace {

using Painter = std::function<Picture()>;

std::map<std::string, Painter>& painters() {
  using P = PanelPainter;
  static std::map<std::string, Painter> all = {
      {"panel", P::panel}, {"button", P::button},     {"pill", P::pill},
      {"frame", P::frame}, {"shadow", P::shadow},     {"circle", P::circle},
      {"ring", P::ring},   {"gradient", P::gradient}, {"vignette", P::vignette},
  };
  return all;
}

std::vector<std::string>& listed() {
  // Filled in the map's key order, so it starts out sorted, which the binary search in add relies
  // on.
  static std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (auto& [name, paint] : painters()) out.push_back(name);
    return out;
  }();
  return list;
}

}  // namespace

const std::vector<std::string>& PictureBook::names() { return listed(); }

void PictureBook::add(const std::string& name, std::function<Picture()> painter) {
  // Checked before the table is written: a name already there gets a new painter but no second
  // place in the list.
  if (!painters().count(name)) {
    auto& list = listed();
    list.insert(std::lower_bound(list.begin(), list.end(), name), name);
  }
  painters()[name] = std::move(painter);
}

bool PictureBook::has(const std::string& name) { return painters().count(name) > 0; }

Picture PictureBook::paint(const std::string& name) {
  auto it = painters().find(name);
  if (it == painters().end()) return Picture{name, 0, 0, 0, {}};
  Picture p = it->second();
  p.name = name;
  return p;
}

std::vector<Picture> PictureBook::paint_all(const std::vector<std::string>& names) {
  std::vector<Picture> out(names.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread, so no two write the same element of out;
    // its size is fixed beforehand. A slow picture holds up one thread while the others go on.
    for (size_t i; (i = next++) < names.size();) out[i] = paint(names[i]);
  };
#ifdef __EMSCRIPTEN__
  unsigned n = 1;  // a page has no threads
#else
  // The core count may be reported as 0, which becomes 1. With 4 cores three threads are started
  // and the caller is the fourth; 16 cores are held to 8.
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
  std::vector<std::thread> crew;
  for (unsigned k = 1; k < n; ++k) crew.emplace_back(work);
  work();
  for (auto& t : crew) t.join();
  return out;
}

}  // namespace engine
