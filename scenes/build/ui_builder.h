#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/ref.h"
#include "engine/ui/label.h"

namespace engine {
class Button;
class Entity;
class Image;
class Scene;
class Slider;
class SoundSource;
}  // namespace engine

namespace scenes {

// The look shared by the game's screens.
namespace look {
inline constexpr glm::vec4 kPanel{0.07f, 0.09f, 0.13f, 0.92f};
inline constexpr glm::vec4 kPanelSolid{0.07f, 0.09f, 0.13f, 1.0f};
inline constexpr glm::vec4 kPanelLight{0.16f, 0.19f, 0.26f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kAccent{1.0f, 0.62f, 0.12f, 1.0f};
inline constexpr glm::vec4 kGo{0.2f, 0.68f, 0.32f, 1.0f};
inline constexpr glm::vec4 kStop{0.8f, 0.22f, 0.2f, 1.0f};
inline constexpr glm::vec4 kCalm{0.2f, 0.45f, 0.8f, 1.0f};
inline constexpr glm::vec4 kPlain{0.3f, 0.34f, 0.42f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMuted{0.72f, 0.76f, 0.84f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1.0f};
}  // namespace look

// A point of the 1920×1080 reference screen (origin bottom left) as an offset
// from the screen's centre, which is how the builder places things in a
// full-screen parent. On wider or taller screens the layout stays centred.
inline glm::vec2 ref(float x, float y) { return {x - 960.0f, y - 540.0f}; }
// The same on the 1080×1920 reference screen of a scene played in portrait.
inline glm::vec2 ref_portrait(float x, float y) { return {x - 540.0f, y - 960.0f}; }
// A second place for an element on a portrait screen: an anchor on the
// 1080×1920 reference and an offset from it (see engine::PortraitPlace).
void portrait_place(engine::Entity& e, glm::vec2 anchor, glm::vec2 position);

// Pins every interface tree of a scene laid out on the landscape reference to
// the screen's edges (engine::pin_to_edges), so it fits either orientation.
void pin_interface_to_edges(engine::Scene& scene);
// A scene builder followed by that pinning.
template <void (*Build)(engine::Scene&)>
void both_orientations(engine::Scene& scene) {
  Build(scene);
  pin_interface_to_edges(scene);
}

// Builds interface elements. Positions are the element's centre as an offset
// from its parent's centre; sizes in canvas units. Buttons it makes play the
// click sound, when one is set.
class UiBuilder {
 public:
  explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}
  engine::Scene& scene() const { return scene_; }
  void set_click_sound(engine::SoundSource* source);

  // A screen-sized element (a panel), shown unless said otherwise.
  engine::Entity& screen(engine::Entity& parent, std::string name, bool shown = true);
  // A full-width band of a screen-sized parent, centred at reference height y.
  engine::Entity& band(engine::Entity& parent, std::string name, float y, float height);
  // A plain rectangle to group things in.
  engine::Entity& node(engine::Entity& parent, std::string name, glm::vec2 at, glm::vec2 size);

  engine::Image& picture(engine::Entity& parent, std::string name, std::string picture,
                         glm::vec2 at, glm::vec2 size, glm::vec4 colour = look::kText);
  // A picture filling its parent (a panel's backdrop).
  engine::Image& backdrop(engine::Entity& parent, std::string picture, glm::vec4 colour);
  engine::Label& text(engine::Entity& parent, std::string name, std::string text, glm::vec2 at,
                      glm::vec2 size, float font_size, glm::vec4 colour = look::kText,
                      engine::TextAlign align = engine::TextAlign::Center);
  // A button with a caption and, when given, an icon left of it.
  engine::Button& button(engine::Entity& parent, std::string name, std::string caption,
                         glm::vec2 at, glm::vec2 size, glm::vec4 colour, std::string icon = {});
  // A round button holding only an icon.
  engine::Button& icon_button(engine::Entity& parent, std::string name, std::string icon,
                              glm::vec2 at, float size, glm::vec4 colour);
  // A 0 ... 1 slider: a track, a fill and a round handle.
  engine::Slider& slider(engine::Entity& parent, std::string name, glm::vec2 at, glm::vec2 size,
                         float value);

 private:
  void add_click_sound(engine::Button& b);
  engine::Scene& scene_;
  engine::Ref<engine::SoundSource> click_;
};

}  // namespace scenes
