#include "engine/render/pictures/picture_book.h"

#include <functional>
#include <future>

#include "engine/render/pictures/icon_painter.h"
#include "engine/render/pictures/loading_art_painter.h"
#include "engine/render/pictures/panel_painter.h"

namespace engine {

PictureBook::PictureBook() {
  using I = IconPainter;
  using P = PanelPainter;
  using L = LoadingArtPainter;
  const std::vector<std::function<Picture()>> painters = {
      [] { return I::lock(false); },
      [] { return I::lock(true); },
      I::coin,
      I::coins,
      I::cash,
      [] { return I::arrow("arrow_right", 0); },
      [] { return I::arrow("arrow_up", 90); },
      [] { return I::arrow("arrow_left", 180); },
      [] { return I::arrow("arrow_down", 270); },
      [] { return I::chevron("chevron_right", 0); },
      [] { return I::chevron("chevron_up", 90); },
      [] { return I::chevron("chevron_left", 180); },
      [] { return I::chevron("chevron_down", 270); },
      I::play,
      I::pause,
      I::restart,
      I::home,
      I::settings,
      [] { return I::sound(true); },
      [] { return I::sound(false); },
      [] { return I::music(true); },
      [] { return I::music(false); },
      [] { return I::star(true); },
      [] { return I::star(false); },
      I::check,
      I::close,
      I::fuel,
      I::cart,
      I::info,
      I::privacy,
      I::power,
      I::profile,
      I::truck,
      I::trailer,
      I::steering_wheel,
      [] { return I::pedal(true); },
      [] { return I::pedal(false); },
      I::horn,
      I::camera,
      I::headlights,
      I::flag,
      I::marker,
      I::grid,
      I::paint,
      P::panel,
      P::button,
      P::pill,
      P::frame,
      P::shadow,
      P::circle,
      P::ring,
      P::gradient,
      P::vignette,
      L::dusk,
      L::city,
      L::hills};
  // Each picture is independent: draw them side by side to keep start-up short.
  std::vector<std::future<Picture>> jobs;
  jobs.reserve(painters.size());
  for (auto& paint : painters) jobs.push_back(std::async(std::launch::async, paint));
  for (auto& j : jobs) {
    Picture p = j.get();
    std::string name = p.name;
    pictures_.emplace(std::move(name), std::move(p));
  }
}

const PictureBook& PictureBook::standard() {
  static const PictureBook book;
  return book;
}

const Picture* PictureBook::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureBook::names() const {
  std::vector<std::string> out;
  for (auto& [name, p] : pictures_) out.push_back(name);
  return out;
}

}  // namespace engine
