#include "app/script_runner.h"

#include <cmath>
#include <ostream>

#include "app/number_text.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;  // scripts count frames of the fixed headless step
constexpr int kTouchId = 90;           // the script's finger
constexpr double kTapPatience = 1.0;   // seconds a tap waits for its element

long frames_for(double seconds) { return static_cast<long>(std::ceil(seconds / kFrame - 1e-9)); }

bool inside(const engine::Entity* e, const engine::Entity& of) {
  for (; e; e = e->parent())
    if (e == &of) return true;
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::ostream& out)
    : commands_(std::move(commands)), out_(out) {}

bool ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
  state_ = State::Failed;
  failure_ = "script line " + std::to_string(c.line) + ": " + what;
  return false;
}

ScriptRunner::State ScriptRunner::before_frame(engine::Runtime& rt) {
  auto* input = rt.find_service<engine::Input>();
  // A drag's finger lifts on the frame after its last move.
  if (input && tap_release_) input->touch_end(kTouchId, {tap_x_, tap_y_});
  tap_release_ = false;

  while (state_ == State::Running) {
    if (next_ >= commands_.size()) {
      state_ = State::Done;
      break;
    }
    const ScriptCommand& c = commands_[next_];
    bool finished = false;
    try {
      finished = step(rt, c);
    } catch (const std::exception& e) {
      fail(c, e.what());
    }
    if (state_ != State::Running) break;
    if (!finished) break;  // waits for later frames
    ++next_;
    started_ = false;
    frames_waited_ = 0;
    tap_patience_ = 0;
    tap_seen_ = false;
  }
  out_.flush();
  return state_;
}

bool ScriptRunner::step(engine::Runtime& rt, const ScriptCommand& c) {
  using K = ScriptCommand;
  bool first = !started_;
  started_ = true;
  auto entity = [&](bool need) -> engine::Entity* {
    engine::Entity* e = rt.has_scene() ? rt.scene().find_any(c.name) : nullptr;
    if (!e && need) fail(c, "no element named " + shown(c.name) + " in this scene");
    return e;
  };
  auto& input = rt.service<engine::Input>();

  switch (c.kind) {
    case K::kWait:
      return frames_waited_++ >= frames_for(c.numbers[0]);

    case K::kWaitScene: {
      double limit = c.numbers.empty() ? 30.0 : c.numbers[0];
      if (rt.has_scene() && rt.scene().name() == c.name) return true;
      if (frames_waited_++ > frames_for(limit))
        return fail(c, "scene " + shown(c.name) + " did not load within " + std::to_string(limit) +
                           " s (still on " + shown(rt.has_scene() ? rt.scene().name() : "") + ")");
      return false;
    }

    case K::kTap: {
      // Down on one frame, up on the next; the next command starts once the
      // click has happened.
      long f = frames_waited_++;
      if (f == 1) {
        input.touch_end(kTouchId, {tap_x_, tap_y_});
        return false;
      }
      if (f >= 2) return true;
      // The element may still be on its way (a panel shown on the first
      // frame, a curtain about to lift): give it a second before failing.
      std::string problem;
      engine::Entity* e = entity(false);
      auto* b = e ? e->get<engine::Button>() : nullptr;
      auto* rect = e ? e->get<engine::Rect>() : nullptr;
      engine::Entity* top = nullptr;
      glm::vec2 p{0.0f};
      if (!e)
        problem = "no element named " + shown(c.name) + " in this scene";
      else if (!e->shown())
        problem = shown(c.name) + " is hidden";
      else if (b && !b->interactive())
        problem = shown(c.name) + " is disabled";
      else if (!rect)
        problem = shown(c.name) + " is not an interface element";
      else if (p = rect->screen_center(), top = rt.service<engine::Canvas>().hit_test(p);
               !inside(top, *e))
        problem = shown(c.name) + " is covered by " + shown(top ? top->name() : "nothing") +
                  " at its centre";
      if (!problem.empty()) {
        frames_waited_ = 0;
        tap_seen_ = false;
        if (++tap_patience_ > frames_for(kTapPatience)) return fail(c, problem);
        return false;
      }
      // A finger on an element still on the move (a list snapping to its
      // page) lands as a drag, not a click: let it settle first, within the
      // same second; one that never holds still is tapped where it is.
      bool settled = tap_seen_ && glm::distance(p, tap_seen_at_) < 0.5f;
      tap_seen_ = true;
      tap_seen_at_ = p;
      if (!settled && ++tap_patience_ <= frames_for(kTapPatience)) {
        frames_waited_ = 0;
        return false;
      }
      tap_patience_ = 0;
      tap_seen_ = false;
      input.touch_begin(kTouchId, p);
      tap_x_ = p.x;
      tap_y_ = p.y;
      return false;
    }

    case K::kType:
      // Typing goes only to a field being edited; with none, the command cannot be carried out.
      if (first && !input.text_wanted())
        return fail(c, "no text field is being edited to type " + shown(c.name) + " into");
      if (first) input.type_text(c.name);
      // The text lands in the frame it is typed in; a key pressed next comes after it.
      return frames_waited_++ >= 1;

    case K::kPress:
    case K::kHold:
    case K::kRelease: {
      engine::Key k = engine::key_from_name(c.name);
      if (k == engine::Key::Unknown) return fail(c, "no key named " + shown(c.name));
      if (c.kind == K::kRelease) {
        input.release_key(k);
        return true;
      }
      if (c.kind == K::kHold) {
        input.press_key(k);
        return true;
      }
      // A press is down for one frame, then let go.
      long f = frames_waited_++;
      if (f == 0) input.press_key(k);
      if (f == 1) input.release_key(k);
      return f >= 2;
    }

    case K::kDrag: {
      // From one point to another in reference-canvas units, over the time given.
      auto& canvas = rt.service<engine::Canvas>();
      float scale = canvas.scale();
      glm::vec2 a{c.numbers[0], c.numbers[1]}, b{c.numbers[2], c.numbers[3]};
      a *= scale;
      b *= scale;
      long steps = std::max(1L, frames_for(c.numbers.size() > 4 ? c.numbers[4] : 0.3));
      long f = frames_waited_++;
      if (f == 0) {
        input.touch_begin(kTouchId, a);
        return false;
      }
      float t = std::min(1.0f, static_cast<float>(f) / static_cast<float>(steps));
      input.touch_move(kTouchId, a + (b - a) * t);
      if (t < 1.0f) return false;
      tap_release_ = true;
      tap_x_ = b.x;
      tap_y_ = b.y;
      return true;
    }

    case K::kDriveTo: {
      if (!drive_to) return fail(c, "this build cannot drive by itself");
      double limit = c.numbers.empty() ? 60.0 : c.numbers[0];
      if (first && !entity(true)) return false;
      if (drive_to(rt, c.name, first)) return true;
      if (frames_waited_++ > frames_for(limit))
        return fail(c,
                    "did not reach " + shown(c.name) + " within " + std::to_string(limit) + " s");
      return false;
    }

    case K::kPrintKey: {
      auto& store = rt.service<engine::Store>();
      out_ << escaped_controls(c.name) << " = ";
      if (c.type == "int") out_ << store.get_int(c.name);
      if (c.type == "float") out_ << store.get_float(c.name);
      if (c.type == "string") out_ << escaped_controls(store.get_string(c.name));
      out_ << "\n";
      return true;
    }

    case K::kPrintShown: {
      engine::Entity* e = entity(false);
      out_ << escaped_controls(c.name) << (e ? (e->shown() ? " shown" : " hidden") : " missing")
           << "\n";
      return true;
    }

    case K::kPrintLabel: {
      engine::Entity* e = entity(true);
      if (!e) return false;
      auto* label = e->get_in_children<engine::Label>(true);
      if (!label) return fail(c, shown(c.name) + " has no text");
      out_ << escaped_controls(c.name) << " \"" << escaped_controls(label->text) << "\"\n";
      return true;
    }

    case K::kWaitSaved:
      // The store's writer catches up (and a failure is told) before the script goes on.
      rt.service<engine::Store>().flush();
      return true;

    case K::kScreenshot:
      if (!screenshot) return fail(c, "screenshots need the window front end");
      if (!screenshot(rt, c.name)) return fail(c, "could not write " + shown(c.name));
      return true;
  }
  return true;
}

}  // namespace app
