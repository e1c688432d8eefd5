/*
 * Makes the game's interface elements as child entities carrying a Rect and the components for
 * their look and behaviour. Pictures, text, buttons and sliders start from node(), which places a
 * centred Rect, and add their images and controls to it; panels, backdrops and bands stretch with
 * their parent instead. The click sound has to be set before the buttons that should play it are
 * made, and pinning to the edges comes last, once the whole tree exists.
 */
#include "scenes/build/ui_builder.h"

#include <vector>

#include "engine/ui/canvas_root.h"
#include "engine/ui/edge_pin.h"

#include "engine/audio/sound_source.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/portrait_place.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace scenes {

void portrait_place(engine::Entity& e, glm::vec2 anchor, glm::vec2 position) {
  auto& p = e.add<engine::PortraitPlace>();
  p.anchor = anchor;
  p.position = position;
}

namespace {

constexpr const char* kClickSound = "beep";

engine::Rect& placed(engine::Entity& e, glm::vec2 at, glm::vec2 size) {
  auto& r = e.add<engine::Rect>();
  r.place({0.5f, 0.5f}, at, size);
  return r;
}

}  // namespace

// Buttons made earlier are not changed: each one keeps the source that was set when it was made.
void UiBuilder::set_click_sound(engine::SoundSource* source) {
  click_ = engine::Ref<engine::SoundSource>(source);
}

void pin_interface_to_edges(engine::Scene& scene) {
  // Roots are gathered first so that pinning, which works on the trees, does not run while the
  // scene's entity list is being walked.
  std::vector<engine::Entity*> roots;
  for (const auto& e : scene.entities())
    if (!e->parent() && e->get<engine::CanvasRoot>()) roots.push_back(e.get());
  for (engine::Entity* root : roots) engine::pin_to_edges(*root);
}

engine::Entity& UiBuilder::screen(engine::Entity& parent, std::string name, bool shown) {
  engine::Entity& e = scene_.create(std::move(name), &parent);
  e.add<engine::Rect>().fill_parent();
  e.set_shown(shown);
  return e;
}

engine::Entity& UiBuilder::band(engine::Entity& parent, std::string name, float y, float height) {
  engine::Entity& e = scene_.create(std::move(name), &parent);
  auto& r = e.add<engine::Rect>();
  // Anchored to both side edges with no extra width, the band follows its parent's width while its
  // height stays fixed.
  r.set_anchors({0.0f, 0.5f}, {1.0f, 0.5f});
  r.set_size_offset({0.0f, height});
  // 540 is half the 1080 reference height: y 1000 lands 460 above the centre.
  r.set_anchored_position({0.0f, y - 540.0f});
  return e;
}

engine::Entity& UiBuilder::node(engine::Entity& parent, std::string name, glm::vec2 at,
                                glm::vec2 size) {
  engine::Entity& e = scene_.create(std::move(name), &parent);
  placed(e, at, size);
  return e;
}

engine::Image& UiBuilder::picture(engine::Entity& parent, std::string name, std::string picture,
                                  glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
  engine::Entity& e = node(parent, std::move(name), at, size);
  auto& img = e.add<engine::Image>(std::move(picture));
  img.colour = colour;
  return img;
}

engine::Image& UiBuilder::backdrop(engine::Entity& parent, std::string picture, glm::vec4 colour) {
  engine::Entity& e = scene_.create("Backdrop", &parent);
  e.add<engine::Rect>().fill_parent();
  auto& img = e.add<engine::Image>(std::move(picture));
  img.colour = colour;
  return img;
}

engine::Label& UiBuilder::text(engine::Entity& parent, std::string name, std::string text,
                               glm::vec2 at, glm::vec2 size, float font_size, glm::vec4 colour,
                               engine::TextAlign align) {
  engine::Entity& e = node(parent, std::move(name), at, size);
  auto& l = e.add<engine::Label>(std::move(text));
  l.font_size = font_size;
  l.colour = colour;
  l.align = align;
  return l;
}

engine::Button& UiBuilder::button(engine::Entity& parent, std::string name, std::string caption,
                                  glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                                  std::string icon) {
  engine::Entity& e = node(parent, std::move(name), at, size);
  e.add<engine::Image>("button").colour = colour;
  auto& b = e.add<engine::Button>();
  // The cap takes over at a height of about 124, where 0.42 of it reaches 52.
  float font = std::min(size.y * 0.42f, 52.0f);
  if (icon.empty()) {
    // A caption-less button is a card its builder fills.
    if (!caption.empty()) this->text(e, "Text", std::move(caption), {0, 0}, size, font);
  } else {
    float icon_size = size.y * 0.6f;
    // The icon is centred in a square as wide as the button is high, at its left end. For 400 by
    // 100, left is -150 and text_width 300; the text is centred at 40 and 280 wide, from -100 to
    // 180, which leaves 20 free at the right.
    float left = -size.x * 0.5f + size.y * 0.5f;
    auto& pic = picture(e, "Icon", std::move(icon), {left, 0}, {icon_size, icon_size});
    // Lets presses over the icon reach the button beneath.
    pic.catches_pointer = false;
    float text_width = size.x - size.y;
    this->text(e, "Text", std::move(caption), {left + size.y * 0.5f + text_width * 0.5f - 10.0f, 0},
               {text_width - 20.0f, size.y}, font);
  }
  add_click_sound(b);
  return b;
}

engine::Button& UiBuilder::icon_button(engine::Entity& parent, std::string name, std::string icon,
                                       glm::vec2 at, float size, glm::vec4 colour) {
  engine::Entity& e = node(parent, std::move(name), at, {size, size});
  e.add<engine::Image>("circle").colour = colour;
  auto& b = e.add<engine::Button>();
  picture(e, "Icon", std::move(icon), {0, 0}, {size * 0.6f, size * 0.6f}).catches_pointer = false;
  add_click_sound(b);
  return b;
}

engine::Slider& UiBuilder::slider(engine::Entity& parent, std::string name, glm::vec2 at,
                                  glm::vec2 size, float value) {
  engine::Entity& e = node(parent, std::move(name), at, size);
  e.add<engine::Image>("pill").colour = look::kPanelLight;
  engine::Entity& fill_e = scene_.create("Fill", &e);
  fill_e.add<engine::Rect>().fill_parent();
  auto& fill = fill_e.add<engine::Image>("pill");
  fill.colour = look::kAccent;
  fill.fill_method = engine::Image::FillMethod::Horizontal;
  fill.catches_pointer = false;
  engine::Entity& handle_e = scene_.create("Handle", &e);
  auto& handle = handle_e.add<engine::Rect>();
  handle.place({0.0f, 0.5f}, {0.0f, 0.0f}, {size.y * 1.6f, size.y * 1.6f});
  handle.set_pivot({0.5f, 0.5f});  // centred on the value, not starting at it
  handle.set_anchored_position({0.0f, 0.0f});
  // Neither the fill nor the handle catches the pointer, so the track entity, which holds the
  // Slider, receives the drag.
  handle_e.add<engine::Image>("circle").catches_pointer = false;
  auto& s = e.add<engine::Slider>();
  s.fill = engine::Ref<engine::Image>(fill);
  s.handle = engine::Ref<engine::Rect>(handle);
  // Set once the fill and handle are linked, so the slider already knows the parts its value
  // moves.
  s.set_value_without_notify(value);
  return s;
}

void UiBuilder::add_click_sound(engine::Button& b) {
  if (!click_) return;
  // A local copy is captured, not the builder, so the click still works after the builder is gone.
  // The source is looked up again at each click, as it may have been destroyed since.
  engine::Ref<engine::SoundSource> source = click_;
  b.on_click([source] {
    if (auto* s = source.get()) s->play_once(kClickSound);
  });
}

}  // namespace scenes
