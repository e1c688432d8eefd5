#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

// A loading screen with a bar and a percentage: after 4 seconds on show it
// loads a scene in the background and follows the load's progress.
class loadingbarscript : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> loadingPanel;
  engine::Ref<engine::Label> loadingText;
  engine::Ref<engine::Slider> loadingBar;

  // A button, with the scene name fixed on it.
  void LoadLevel(const std::string& levelName);

  // The percentage text for a fraction 0 ... 1: up to two decimals, no
  // trailing zeros ("50%", "33.33%").
  static std::string percent_text(float value);

 private:
  engine::Routine LoadSceneAsync(std::string levelName);
};

}  // namespace game
