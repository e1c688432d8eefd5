#pragma once
#include <iosfwd>
#include <string>

#include "engine/runtime/ref.h"
#include "engine/runtime/system.h"

namespace app {

// Tells the player that progress cannot be saved: the reason goes to stderr,
// and a notice lies over the top of the screen for a few seconds (across a
// scene load, too). It never takes a touch, so play goes on under it. The
// store reports once per run of failed saves, so one failure is one notice.
class SaveNotice : public engine::System {
 public:
  static constexpr const char* kName = "SaveNotice";
  static constexpr double kShownFor = 6.0;  // real seconds
  static constexpr const char* kText = "Progress cannot be saved. Your game goes on.";

  explicit SaveNotice(std::ostream& err);

  void report(const std::string& line);
  bool showing() const { return left_ > 0; }

  void frame_begin(engine::Runtime& rt) override;
  void frame_end(engine::Runtime& rt) override;

 private:
  std::ostream& err_;
  double left_ = 0;
  engine::Ref<engine::Entity> notice_;
};

}  // namespace app
