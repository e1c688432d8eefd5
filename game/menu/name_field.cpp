#include "game/menu/name_field.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/menu/profile_name.h"

namespace game {

void NameField::Focus() {
  focused_ = true;
  input().set_text_wanted(true);
  Caret->set_shown(true);
}

void NameField::Unfocus() {
  if (!focused_) return;
  focused_ = false;
  input().set_text_wanted(false);
  if (Caret) Caret->set_shown(false);
}

void NameField::on_update() {
  if (!focused_) return;
  auto& in = input();
  // What was typed this frame lands before a Return that came with it.
  if (in.key_down(engine::Key::Backspace)) Text->text = without_last_character(Text->text);
  if (!in.typed_text().empty()) Text->text = clean_profile_name(Text->text + in.typed_text());
  if (in.key_down(engine::Key::Return) || in.key_down(engine::Key::Escape)) {
    Unfocus();
    return;
  }
  // A press anywhere else ends the typing; one on the field keeps it.
  if (in.pointer_down()) {
    auto* rect = entity().get<engine::Rect>();
    if (!rect || !rect->contains(in.pointer_position())) Unfocus();
  }
}

void NameField::on_hidden() { Unfocus(); }

}  // namespace game
