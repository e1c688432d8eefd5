/*
 * Builds the driver profile panel, with a picture chooser and a notice as overlays inside it, and
 * the game::Profile script behind them. The buttons call the script, and the refs set at the end
 * tell it which labels, images and panels to work on. Some of those belong to the main menu and
 * the job panel, so both must be built before this one. The typed name lives in a label shared by
 * the NameField, which edits it, and the script.
 */
#include "scenes/menu/profile_panel.h"

#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/menu_scene.h"
#include "game/menu/name_field.h"
#include "game/menu/profile.h"
#include "scenes/menu/menu_ui.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Must match the number of pictures add_portraits() puts in the picture book, as the chooser asks
// for them by the names "portrait1" to "portrait8".
constexpr int kPictures = 8;

}  // namespace

Entity& build_profile_panel(MenuUi& m, Entity& main_panel, Entity& menu_name, Entity& menu_picture,
                            Entity& job_name, Entity& job_picture) {
  UiBuilder& ui = m.ui;
  Entity& panel = menu_panel(m, "ProfilePanel", look::kShade);
  heading(ui, panel, "DRIVER PROFILE");
  menu_button(m, panel, "ProfileBackButton", "profileback", "", {0, 0}, {110, 110}, look::kPlain,
              "arrow_left");
  pin(*m.scene.find_any("ProfileBackButton"), {0.0f, 1.0f}, {85, -75}, {110, 110});
  Entity& box = dialog(ui, panel, "Dialog", {0, -65}, {kMiddle, 860});  // clear of the coin bar

  // The script lives outside the panel: it fills the main menu at start.
  auto& p = m.scene.create("Profile").add<game::Profile>();

  // Picture: tap to choose another.
  auto& change = ui.button(box, "ChangePicture", "", {-330, 210}, {260, 260}, look::kPanelLight);
  // The picture above its hint, the two apart.
  auto& picture = ui.picture(change.entity(), "ProfileImage", "profile", {0, 24}, {186, 186});
  // The picture covers much of the button, so it must let the pointer through for the tap to
  // count.
  picture.catches_pointer = false;
  ui.text(change.entity(), "Hint", "CHANGE", {0, -105}, {240, 40}, 28, look::kMuted);
  // Capturing the reference p binds the component itself and not a local variable, so the handlers
  // stay valid after this function returns, for as long as the Profile component exists.
  change.on_click([&p] { p.EditProfile(); }, &p);

  // Name: the saved one, and the field to type a new one into.
  ui.text(box, "NameCaption", "NAME", {170, 320}, {560, 50}, 34, look::kMuted,
          engine::TextAlign::Left);
  auto& current = ui.text(box, "Nameholder", "", {170, 270}, {560, 50}, 34, look::kText,
                          engine::TextAlign::Left);
  auto& field = ui.button(box, "NameField", "", {170, 185}, {560, 100}, look::kPanelLight);
  auto& typed = ui.text(field.entity(), "Nametext", "", {0, 0}, {520, 80}, 44, look::kText,
                        engine::TextAlign::Left);
  // Starts at the right edge of the 520-wide text, 260 from the centre, and hidden. The NameField
  // below gets a ref to it.
  auto& caret = ui.picture(field.entity(), "Caret", "", {260, 0}, {6, 60}, look::kAccent);
  caret.catches_pointer = false;
  caret.entity().set_shown(false);
  auto& entry = field.entity().add<game::NameField>();
  entry.Text = ref_to(typed);
  entry.Caret = ref_to(caret.entity());
  field.on_click([&entry] { entry.Focus(); }, &entry);
  ui.text(box, "NameRule", "up to 24 letters", {170, 110}, {560, 40}, 28, look::kMuted,
          engine::TextAlign::Left);

  // Gender: two choices, one mark shown at a time.
  ui.text(box, "GenderCaption", "DRIVER", {-330, 20}, {300, 50}, 34, look::kMuted);
  // Collected first and wired in a second loop, because each button's handler needs the other
  // button's mark, which does not exist yet while the first one is being built.
  std::vector<Entity*> marks;
  std::vector<engine::Button*> choices;
  const char* captions[] = {"MALE", "FEMALE"};
  for (int g = 0; g < 2; ++g) {
    auto& b =
        ui.button(box, g == 0 ? "GenderFirst" : "GenderSecond", "",
                  {-60.0f + 300.0f * static_cast<float>(g), 20}, {270, 100}, look::kPanelLight);
    // The tick at the left, the word beside it: neither covers the other.
    ui.text(b.entity(), "Text", captions[g], {28, 0}, {200, 80}, 40);
    auto& mark = ui.picture(b.entity(), "CheckMark", "check", {-100, 0}, {50, 50});
    mark.catches_pointer = false;
    mark.entity().set_shown(false);
    marks.push_back(&mark.entity());
    choices.push_back(&b);
    // The mark of gender value v sits at index v - 1, since the values passed on below are 1 and
    // 2.
    p.CheckMarkGender.push_back(ref_to(mark.entity()));
    b.on_click_with([&p](int v) { p.Gender(v); }, g + 1, &p);
  }
  for (int g = 0; g < 2; ++g) {
    // With two choices, 1 - g is the other one: 0 pairs with 1 and 1 with 0.
    engine::Ref<Entity> mine(marks[g]), other(marks[1 - g]);
    choices[g]->on_click([mine, other] {
      mine->set_shown(true);
      other->set_shown(false);
    });
  }

  ui.button(box, "SaveProfileButton", "SAVE", {0, -330}, {420, 120}, look::kGo, "check")
      .on_click([&p] { p.save(); }, &p);

  // The picture chooser over the panel.
  Entity& chooser = ui.screen(panel, "PictureChooser", false);
  ui.backdrop(chooser, "", look::kShade).catches_pointer = true;
  Entity& cbox = dialog(ui, chooser, "Dialog", {0, 0}, {kMiddle, 620});
  ui.text(cbox, "Heading", "CHOOSE A PICTURE", {0, 240}, {900, 80}, 52, look::kAccent);
  for (int i = 0; i < kPictures; ++i) {
    std::string name = "portrait" + std::to_string(i + 1);
    // The names go in by order of i, so the number each button passes to SelectProfile() is also
    // its name's index in this list.
    p.Picture.push_back(name);
    // Four to a row, using integer division for the row: i = 5 is column 1, row 1, at x = -125, y
    // = -170.
    glm::vec2 at{-375.0f + 250.0f * static_cast<float>(i % 4),
                 70.0f - 240.0f * static_cast<float>(i / 4)};
    auto& b =
        ui.button(cbox, "Picture" + std::to_string(i + 1), "", at, {220, 220}, look::kPanelLight);
    ui.picture(b.entity(), "Face", name, {0, 0}, {200, 200}).catches_pointer = false;
    b.on_click_with([&p](int v) { p.SelectProfile(v); }, i, &p);
  }

  // The notice for a profile that is not complete yet.
  Entity& notice = ui.screen(panel, "ProfileNotice", false);
  ui.backdrop(notice, "", look::kShade).catches_pointer = true;
  Entity& nbox = dialog(ui, notice, "Dialog", {0, 0}, {900, 420});
  ui.text(nbox, "Heading", "ALMOST THERE", {0, 120}, {820, 80}, 56, look::kAccent);
  ui.text(nbox, "Body", "Choose a driver and a picture first.", {0, 20}, {820, 70}, 38);
  ui.button(nbox, "ProfileNoticeOk", "OK", {0, -120}, {280, 110}, look::kGo, "check")
      .on_click([&p] { p.ok(); }, &p);

  p.Nametext = ref_to(typed);
  p.Nameholder = ref_to(current);
  // The name holders handed in must carry a Label and the picture holders an Image, as the
  // components are dereferenced here at once.
  p.Menunameholder = ref_to(*menu_name.get<engine::Label>());
  p.Jobnameholder = ref_to(*job_name.get<engine::Label>());
  // Mind the names: ProfilePanel is the picture chooser, while the profile panel itself goes into
  // editprofilepnl.
  p.ProfilePanel = ref_to(chooser);
  p.editprofilepnl = ref_to(panel);
  p.mainpnl = ref_to(main_panel);
  p.fillpnl = ref_to(notice);
  p.ProfileImage = ref_to(picture);
  p.MenuProfileImage = ref_to(*menu_picture.get<engine::Image>());
  p.JobProfileImage = ref_to(*job_picture.get<engine::Image>());
  return panel;
}

}  // namespace scenes
