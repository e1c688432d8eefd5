#include "engine/render/pictures/picture_book.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "engine/render/pictures/icon_painter.h"
#include "engine/render/pictures/loading_art_painter.h"
#include "engine/render/pictures/panel_painter.h"

namespace engine {

namespace {

using Painter = std::function<Picture()>;

std::map<std::string, Painter>& painters() {
  using I = IconPainter;
  using P = PanelPainter;
  using L = LoadingArtPainter;
  static std::map<std::string, Painter> all = {
      {"lock", [] { return I::lock(false); }},
      {"unlock", [] { return I::lock(true); }},
      {"coin", I::coin},
      {"coins", I::coins},
      {"cash", I::cash},
      {"arrow_right", [] { return I::arrow("arrow_right", 0); }},
      {"arrow_up", [] { return I::arrow("arrow_up", 90); }},
      {"arrow_left", [] { return I::arrow("arrow_left", 180); }},
      {"arrow_down", [] { return I::arrow("arrow_down", 270); }},
      {"chevron_right", [] { return I::chevron("chevron_right", 0); }},
      {"chevron_up", [] { return I::chevron("chevron_up", 90); }},
      {"chevron_left", [] { return I::chevron("chevron_left", 180); }},
      {"chevron_down", [] { return I::chevron("chevron_down", 270); }},
      {"play", I::play},
      {"pause", I::pause},
      {"restart", I::restart},
      {"home", I::home},
      {"settings", I::settings},
      {"sound_on", [] { return I::sound(true); }},
      {"sound_off", [] { return I::sound(false); }},
      {"music", [] { return I::music(true); }},
      {"music_off", [] { return I::music(false); }},
      {"star", [] { return I::star(true); }},
      {"star_empty", [] { return I::star(false); }},
      {"check", I::check},
      {"close", I::close},
      {"fuel", I::fuel},
      {"cart", I::cart},
      {"info", I::info},
      {"privacy", I::privacy},
      {"power", I::power},
      {"profile", I::profile},
      {"truck", I::truck},
      {"trailer", I::trailer},
      {"steering_wheel", I::steering_wheel},
      {"pedal_gas", [] { return I::pedal(true); }},
      {"pedal_brake", [] { return I::pedal(false); }},
      {"horn", I::horn},
      {"camera", I::camera},
      {"headlights", I::headlights},
      {"sun", I::sun},
      {"orbit", I::orbit},
      {"indicator_left", [] { return I::indicator(true); }},
      {"indicator_right", [] { return I::indicator(false); }},
      {"flag", I::flag},
      {"marker", I::marker},
      {"grid", I::grid},
      {"paint", I::paint},
      {"panel", P::panel},
      {"button", P::button},
      {"pill", P::pill},
      {"frame", P::frame},
      {"shadow", P::shadow},
      {"circle", P::circle},
      {"ring", P::ring},
      {"gradient", P::gradient},
      {"vignette", P::vignette},
      {"loading", L::dusk},
      {"loading_city", L::city},
      {"loading_day", L::hills},
  };
  return all;
}

std::vector<std::string>& listed() {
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
    for (size_t i; (i = next++) < names.size();) out[i] = paint(names[i]);
  };
#ifdef __EMSCRIPTEN__
  unsigned n = 1;  // a page has no threads
#else
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
  std::vector<std::thread> crew;
  for (unsigned k = 1; k < n; ++k) crew.emplace_back(work);
  work();
  for (auto& t : crew) t.join();
  return out;
}

}  // namespace engine
