#pragma once
#include <string>

#include "engine/runtime/behaviour.h"

namespace game {

// Like loading, with a 4-second wait and the screen's orientation left alone.
class loading4sec : public engine::Behaviour {
 public:
  std::string sceneName;

  void on_shown() override;

 private:
  engine::Routine Loading();
};

}  // namespace game
