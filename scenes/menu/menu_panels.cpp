/*
 * Makes the garage menu's intro, main, help, settings, exit, mode, traffic and privacy panels and
 * wires their buttons to the one MenuScene held in MenuUi. Each builder returns its panel's root;
 * build_menu_rest later pushes these roots into menu.Panels, and the mode panel's handlers reach
 * other panels by their index there, so that order has to be kept. The settings and traffic
 * builders also append to lists in MenuScene whose positions must match the order of the entries
 * on screen. Help has to be built before the main panel, and the menu's link fields must be filled
 * before the main and privacy panels read them.
 */
#include "scenes/menu/menu_panels.h"

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/slider.h"
#include "game/career/audio_system.h"
#include "game/menu/bg.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/links.h"
#include "scenes/build/traffic_level_list.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/menu/mission_briefs.h"
#include "scenes/menu/mission_panels.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Lets the mode panel keep the touch-catching backdrop of menu_panel while the gradient laid over
// it does the shading.
constexpr glm::vec4 kClear{0, 0, 0, 0};

// The names of the settings rows' entries, in their order.
const char* const kQuality[] = {"LOW", "MEDIUM", "HIGH", "ULTRA"};
// The length of each table is passed to selector_row by hand, 4 for kQuality and 3 for kShadow and
// kFar, so a new entry needs its number changed in build_settings_panel as well.
const char* const kShadow[] = {"SOFT", "HARD", "OFF"};
const char* const kFar[] = {"NEAR", "MEDIUM", "FAR"};

// One selector row: a caption, the arrows and its entries stacked in one
// place, the first shown. Each entry is a highlight, a label and a line.
struct Row {
  game::MenuScene::Objects* highlight = nullptr;  // null: the row has none
  // Labels and lines are written to without a null check, so a row has to supply both. They point
  // at the menu's own lists, which must outlive the building.
  game::MenuScene::Objects* labels = nullptr;
  game::MenuScene::Objects* lines = nullptr;
};

// Appends one reference per entry to each of the row's lists, so position i is entry i only if the
// lists were empty before. The arrows just call the given MenuScene methods; the handlers made
// here do not move the shown entry themselves. The row's node is returned so that the caller can
// add a component to it.
Entity& selector_row(MenuUi& m, Entity& box, const std::string& name, const std::string& caption,
                     float y, const char* const* entries, int count, Row row,
                     void (game::MenuScene::*down)(), void (game::MenuScene::*up)()) {
  UiBuilder& ui = m.ui;
  Entity& line = ui.node(box, name + "Row", {0, y}, {960, 100});
  ui.text(line, "Caption", caption, {-300, 0}, {340, 80}, 40, look::kMuted,
          engine::TextAlign::Left);
  // The handlers keep a pointer to the menu itself and not to m, because MenuUi is a local of the
  // function that builds the panels and is gone by the time a button is pressed.
  game::MenuScene* menu = &m.menu;
  ui.icon_button(line, name + "Down", "chevron_left", {20, 0}, 86, look::kPanelLight)
      .on_click([menu, down] { (menu->*down)(); }, menu);
  ui.icon_button(line, name + "Up", "chevron_right", {400, 0}, 86, look::kPanelLight)
      .on_click([menu, up] { (menu->*up)(); }, menu);
  for (int i = 0; i < count; ++i) {
    // Names count from one: the first entry of "Quality" becomes Quality1Highlight, Quality1Label
    // and Quality1Line.
    std::string n = name + std::to_string(i + 1);
    bool first = i == 0;
    if (row.highlight) {
      auto& h = ui.picture(line, n + "Highlight", "pill", {210, 0}, {260, 80}, look::kPanelLight);
      h.catches_pointer = false;
      h.entity().set_shown(first);
      row.highlight->push_back(ref_to(h.entity()));
    }
    auto& l = ui.text(line, n + "Label", entries[i], {210, 4}, {260, 70}, 40, look::kText);
    l.entity().set_shown(first);
    row.labels->push_back(ref_to(l.entity()));
    auto& under = ui.picture(line, n + "Line", "", {210, -36}, {200, 6}, look::kAccent);
    under.catches_pointer = false;
    under.entity().set_shown(first);
    row.lines->push_back(ref_to(under.entity()));
  }
  return line;
}

// A group of choices of which one is marked: pressing one marks it alone.
void mark_one_of(std::vector<engine::Button*> buttons, std::vector<Entity*> marks) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Each handler owns its copy of the references and its index, since both argument vectors die
    // when this function returns. The mark at position k belongs to the button at position k. The
    // caller sets which mark is up at the start, as nothing changes here before the first press.
    std::vector<engine::Ref<Entity>> refs;
    for (Entity* e : marks) refs.push_back(ref_to(*e));
    buttons[i]->on_click([refs, i] {
      for (size_t k = 0; k < refs.size(); ++k)
        if (auto* e = refs[k].get()) e->set_shown(k == i);
    });
  }
}

}  // namespace

// Made with screen and not menu_panel, so there is no backdrop over the whole screen and the
// garage stays in view behind the text. It starts hidden.
Entity& build_intro_panel(MenuUi& m) {
  Entity& panel = m.ui.screen(m.canvas, "IntroPanel", false);
  // bottom_bar gives its image no picture; setting the gradient here keeps the shade colour and
  // only changes the shape. The title at 190 with height 110 spans 135 to 245 and the tagline at
  // 95 with height 60 spans 65 to 125, so both fit the band's 300.
  bottom_bar(m.ui, panel, "Band", 300, look::kShade).get<engine::Image>()->picture = "gradient";
  auto& title = m.ui.text(panel, "Title", "FIFTHWHEEL  CITY", {0, 0}, {1000, 110}, 86, look::kGold);
  pin(title.entity(), {0.5f, 0.0f}, {0, 190}, {1000, 110});
  auto& line = m.ui.text(panel, "Tagline", "Your trucks. Your city. Your way.", {0, 0}, {1000, 60},
                         40, look::kText);
  pin(line.entity(), {0.5f, 0.0f}, {0, 95}, {1000, 60});
  return panel;
}

// Several names made here are looked up by menu.cpp and used without a check: Menunameholder and
// MenuProfileImage for the profile panel, and ProfileCard, Title, Column and PromotionButton for
// the portrait layout. Renaming one, or moving one of the last four out of the panel's direct
// children, has to be matched there.
Entity& build_main_panel(MenuUi& m, Entity& help) {
  UiBuilder& ui = m.ui;
  Entity& panel = ui.screen(m.canvas, "MainMenuPanel", false);
  game::MenuScene* menu = &m.menu;

  // The column of choices, pinned to the left edge.
  Entity& card = ui.node(panel, "ProfileCard", {0, 0}, {520, 140});
  // The card and the column below share x 300 and width 520, which gives both a left edge 40 from
  // the side of the screen.
  pin(card, {0.0f, 1.0f}, {300, -90}, {520, 140});
  card.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(card, "MenuProfileImage", "profile", {-190, 0}, {116, 116});
  ui.text(card, "Menunameholder", "", {70, 0}, {360, 80}, 44, look::kText, engine::TextAlign::Left);

  Entity& column = ui.node(panel, "Column", {0, 0}, {520, 800});
  pin(column, {0.0f, 0.5f}, {300, -110}, {520, 800});
  column.add<engine::Image>("panel").colour = look::kPanel;
  menu_button(m, column, "PlayButton", "play", "PLAY", {0, 300}, {440, 130}, look::kGo, "play");
  menu_button(m, column, "ProfileButton", "profile", "PROFILE", {0, 160}, {440, 105}, look::kPlain,
              "profile");
  menu_button(m, column, "SettingsButton", "settings", "SETTINGS", {0, 45}, {440, 105},
              look::kPlain, "settings");
  // Help opens and closes by swapping these two panels right here; MenuScene is not told. Each
  // handler hides one and shows the other, so the two are not left up together.
  engine::Ref<Entity> help_ref(help), panel_ref(panel);
  ui.button(column, "HelpButton", "HOW TO DRIVE", {0, -70}, {440, 105}, look::kPlain, "info")
      .on_click([help_ref, panel_ref] {
        panel_ref->set_shown(false);
        help_ref->set_shown(true);
      });
  back_button(ui, help, "HelpBackButton").on_click([help_ref, panel_ref] {
    help_ref->set_shown(false);
    panel_ref->set_shown(true);
  });
  auto& exit = ui.button(column, "ExitButton", "EXIT", {0, -185}, {440, 105}, look::kStop, "power");
  exit.on_click([menu] { menu->Exit(); }, menu);
  // Shown only where the device reports that the game can quit. The column does not close up, so
  // its place stays empty otherwise.
  exit.entity().set_shown(engine::Device::can_quit());
  Entity& links = ui.node(column, "Links", {0, -330}, {440, 120});
  struct LinkButton {
    const char* name;
    const char* icon;
    const char* function;
    // Points into the menu's link fields and is read during the loop below, so an address set
    // after this panel is built does not bring its button up.
    const std::string* address;
  };
  const LinkButton link_buttons[] = {{"RateButton", "star", "rate", &menu->RateLink},
                                     {"MoreButton", "grid", "more", &menu->MoreLink},
                                     {"PrivacyPolicyButton", "privacy", "pp", &menu->PrivacyLink}};
  // The buttons stand at -150, 0 and 150; being 110 wide they leave gaps of 40. The step is taken
  // for a hidden button too, so the others keep their places.
  float x = -150;
  for (const LinkButton& l : link_buttons) {
    auto& b = ui.icon_button(links, l.name, l.icon, {x, 0}, 110, look::kCalm);
    b.on_click_with([menu](const std::string& f) { menu->ButtonFunction(f); }, l.function, menu);
    // A link with no address of its own is not offered.
    b.entity().set_shown(!l.address->empty());
    x += 150;
  }
  // The title across the top, the promotion card at the bottom right.
  auto& title = ui.text(panel, "Title", "CITY GARAGE", {0, 0}, {800, 110}, 84, look::kGold,
                        engine::TextAlign::Right);
  pin(title.entity(), {1.0f, 1.0f}, {-460, -200}, {800, 110});
  // The caption is empty because the card carries its own art and two texts. Like the links, it is
  // shown only if its address was filled in before this call.
  auto& promo = menu_button(m, panel, "PromotionButton", "AD", "", {0, 0}, {400, 200}, look::kCalm);
  promo.entity().set_shown(!menu->AdLink.empty());
  pin(promo.entity(), {1.0f, 0.0f}, {-230, 130}, {400, 200});
  // Art laid on a button must let the pointer through, or a press on the picture would not reach
  // the button.
  ui.picture(promo.entity(), "Art", "truck", {-115, 10}, {140, 140}).catches_pointer = false;
  ui.text(promo.entity(), "Name", "HARBOUR\nHAULER", {70, 30}, {240, 100}, 38);
  ui.text(promo.entity(), "Call", "GET IT FREE", {70, -62}, {240, 46}, 28, look::kGold);
  return panel;
}

// Holds only the text. Its back button is added by build_main_panel, which knows the panel to
// return to.
Entity& build_help_panel(MenuUi& m) {
  UiBuilder& ui = m.ui;
  Entity& panel = menu_panel(m, "HelpPanel", look::kShade);
  Entity& box = dialog(ui, panel, "Dialog", {0, -60}, {kMiddle, 820});  // clear of the coin bar
  ui.text(box, "Heading", "HOW TO DRIVE", {0, 330}, {900, 90}, 64, look::kAccent);
  ui.text(box, "Body",
          "Start the engine, then follow the route.\n"
          "Hitch the trailer at the yard, pay the tolls,\n"
          "fill up at fuel stations and stop for the police.\n"
          "Wait at railway crossings until the barrier lifts.\n\n"
          "Keyboard: arrows or WASD drive, Space brakes,\n"
          "C changes the view, Esc pauses.",
          {0, 20}, {960, 520}, 38);
  return panel;
}

// Rows stand at fixed heights from 370 down to -375 in a box 860 high. The last, 100 high, ends at
// -425 against the box's edge at -430, so another row needs a taller box or closer spacing. The
// two sound sources are handed on to the volume component.
Entity& build_settings_panel(MenuUi& m, engine::SoundSource& music, engine::SoundSource& effects) {
  UiBuilder& ui = m.ui;
  game::MenuScene& menu = m.menu;
  Entity& panel = menu_panel(m, "SettingsPanel", look::kShade);
  heading(ui, panel, "SETTINGS");
  Entity& box = dialog(ui, panel, "Dialog", {0, -70}, {kMiddle, 860});

  // The graphics arrows call CarNumberDecrease and CarNumberIncrease, whatever those names
  // suggest. The row is kept because the component added next sits on it.
  Entity& quality = selector_row(
      m, box, "Quality", "GRAPHICS", 370, kQuality, 4, {&menu.bg, &menu.qualitytext, &menu.Qlines},
      &game::MenuScene::CarNumberDecrease, &game::MenuScene::CarNumberIncrease);
  // The quality highlights start over on their first entry when the panel opens.
  auto& reset_row = quality.add<game::bg>();
  // Has to follow selector_row, which fills menu.bg; copied any earlier, the list would be empty.
  for (auto& h : menu.bg) reset_row.Bg.push_back(h);
  selector_row(m, box, "Shadow", "SHADOWS", 265, kShadow, 3,
               {nullptr, &menu.shadowtext, &menu.Shlines}, &game::MenuScene::shadowDecrease,
               &game::MenuScene::shadowIncrease);
  selector_row(m, box, "Far", "VIEW DISTANCE", 160, kFar, 3,
               {nullptr, &menu.cameratxt, &menu.cameralines}, &game::MenuScene::camerafarDecrease,
               &game::MenuScene::camerafarIncrease);

  // Control layout: the buttons set the layout; the scene shows which.
  game::MenuScene* mp = &menu;
  Entity& layout = ui.node(box, "LayoutRow", {0, 55}, {960, 100});
  ui.text(layout, "Caption", "CONTROLS", {-300, 0}, {340, 80}, 40, look::kMuted,
          engine::TextAlign::Left);
  auto& layout_a = ui.button(layout, "LayoutA", "LAYOUT A", {95, 0}, {240, 86}, look::kPanelLight);
  auto& layout_b = ui.button(layout, "LayoutB", "LAYOUT B", {345, 0}, {240, 86}, look::kPanelLight);
  // Layout A calls the step down and layout B the step up; neither passes a layout number.
  layout_a.on_click([mp] { mp->controlDecrease(); }, mp);
  layout_b.on_click([mp] { mp->controlIncrease(); }, mp);
  auto& mark_a = ui.picture(layout_a.entity(), "Mark", "", {0, -36}, {200, 6}, look::kAccent);
  auto& mark_b = ui.picture(layout_b.entity(), "Mark", "", {0, -36}, {200, 6}, look::kAccent);
  mark_a.catches_pointer = mark_b.catches_pointer = false;
  mark_a.entity().set_shown(false);  // every visit starts on layout B (1)
  // Adds a second handler to each button, beside the one that changes the setting, so both the
  // setting and the mark follow a press.
  mark_one_of({&layout_a, &layout_b}, {&mark_a.entity(), &mark_b.entity()});

  // Steering: buttons, wheel or tilt.
  Entity& steer = ui.node(box, "SteeringRow", {0, -50}, {960, 100});
  ui.text(steer, "Caption", "STEERING", {-300, 0}, {340, 80}, 40, look::kMuted,
          engine::TextAlign::Left);
  auto& buttons =
      ui.button(steer, "SteerButtons", "BUTTONS", {10, 0}, {195, 86}, look::kPanelLight);
  auto& wheel = ui.button(steer, "SteerWheel", "WHEEL", {215, 0}, {195, 86}, look::kPanelLight);
  auto& tilt = ui.button(steer, "SteerTilt", "TILT", {420, 0}, {195, 86}, look::kPanelLight);
  buttons.on_click([mp] { mp->BtnControl(); }, mp);
  wheel.on_click([mp] { mp->steeringControl(); }, mp);
  tilt.on_click([mp] { mp->gyroControl(); }, mp);
  std::vector<Entity*> steer_marks;
  // The marks are gathered in the same order as the buttons passed to mark_one_of below. In
  // another order, pressing WHEEL would light the wrong line. BUTTONS starts out marked.
  for (engine::Button* b : {&buttons, &wheel, &tilt}) {
    auto& mark = ui.picture(b->entity(), "Mark", "", {0, -36}, {170, 6}, look::kAccent);
    mark.catches_pointer = false;
    mark.entity().set_shown(b == &buttons);
    steer_marks.push_back(&mark.entity());
  }
  mark_one_of({&buttons, &wheel, &tilt}, steer_marks);

  // Music player and the two volumes.
  Entity& player = ui.node(box, "MusicRow", {0, -155}, {960, 100});
  ui.text(player, "Caption", "MUSIC", {-300, 0}, {340, 80}, 40, look::kMuted,
          engine::TextAlign::Left);
  menu_button(m, player, "PreviousTrack", "previousmusic", "", {20, 0}, {86, 86}, look::kPanelLight,
              "chevron_left");
  // The function string goes to ButtonFunction exactly as written, so its spelling may only change
  // together with the code that reads it.
  auto& pause = menu_button(m, player, "PauseMusic", "musicpuse", "", {130, 0}, {86, 86},
                            look::kPanelLight, "pause");
  // Pause and resume share one place, so only one of them should be up at a time; pause is the
  // first.
  auto& resume = menu_button(m, player, "ResumeMusic", "musicresume", "", {130, 0}, {86, 86},
                             look::kPanelLight, "play");
  resume.entity().set_shown(false);
  menu_button(m, player, "NextTrack", "nextmusic", "", {240, 0}, {86, 86}, look::kPanelLight,
              "chevron_right");
  auto& track = ui.text(player, "TrackName", "", {390, 0}, {220, 80}, 30, look::kText);
  // The field names do not follow the captions: musicplaybtn is the pause button and musicstopbtn
  // the resume button.
  menu.musicplaybtn = ref_to(pause.entity());
  menu.musicstopbtn = ref_to(resume.entity());
  // The track's name follows the player.
  engine::Ref<engine::Label> track_ref(track);
  // The remainder keeps the index inside the track table when musicL runs past the end: a musicL
  // equal to kMenuTrackCount gives title 0. The label is fetched through a reference and skipped
  // if it no longer exists.
  auto show_track = [mp, track_ref] {
    if (auto* l = track_ref.get()) l->text = kMenuTracks[mp->musicL % kMenuTrackCount].title;
  };
  // Fills the name in at once; otherwise it would stay blank until the first change of track.
  show_track();
  // Added after menu_button has set its own handler, because the title must be read once musicL
  // has moved. The buttons are found by name across the scene, so these two names must stay
  // unique.
  for (const char* n : {"PreviousTrack", "NextTrack"})
    m.scene.find_any(n)->get<engine::Button>()->on_click(show_track, mp);

  // The slider handlers below hold a plain reference to this component, so it must stay on the box
  // for as long as the sliders can be pressed.
  auto& volumes = box.add<game::AudioSystem>();
  Entity& vol = ui.node(box, "VolumeRow", {0, -265}, {960, 100});
  ui.picture(vol, "MusicIcon", "music", {-430, 0}, {70, 70});
  auto& music_slider = ui.slider(vol, "MusicSlider", {-210, 0}, {330, 34}, 1.0f);
  ui.picture(vol, "SoundIcon", "sound_on", {40, 0}, {70, 70});
  auto& sound_slider = ui.slider(vol, "SoundSlider", {270, 0}, {330, 34}, 1.0f);
  volumes.Music = ref_to(music_slider);
  volumes.Sound = ref_to(sound_slider);
  volumes.MusicClip = ref_to(music);
  volumes.SoundClip = ref_to(effects);
  // The component is told of the press itself, with 1 from the music slider and 2 from the effects
  // slider. Swapping the numbers would swap what it hears.
  music_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(1); }, &volumes);
  sound_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(2); }, &volumes);

  ui.button(box, "ResetButton", "RESET", {-250, -375}, {300, 100}, look::kStop, "restart")
      .on_click([mp] { mp->reset(); }, mp);
  menu_button(m, box, "SettingsBackButton", "settingback", "BACK", {250, -375}, {300, 100},
              look::kPlain, "arrow_left");
  return panel;
}

// Both answers are left to MenuScene. The back key's list in menu.cpp finds ExitNo by name and
// uses it unchecked, as it does the back buttons of the other panels, so a rename has to be made
// in both places.
Entity& build_exit_panel(MenuUi& m) {
  UiBuilder& ui = m.ui;
  game::MenuScene* menu = &m.menu;
  Entity& panel = menu_panel(m, "ExitPanel", look::kShade);
  Entity& box = dialog(ui, panel, "Dialog", {0, 0}, {900, 460});
  ui.text(box, "Heading", "LEAVE THE GARAGE?", {0, 130}, {820, 90}, 60, look::kAccent);
  ui.text(box, "Body", "Your trucks and coins are kept.", {0, 30}, {820, 70}, 38);
  ui.button(box, "ExitYes", "YES", {-200, -130}, {300, 110}, look::kStop, "power")
      .on_click([menu] { menu->yes(); }, menu);
  ui.button(box, "ExitNo", "NO", {200, -130}, {300, 110}, look::kGo, "arrow_left")
      .on_click([menu] { menu->no(); }, menu);
  return panel;
}

// Career and back swap panels in their own handlers, while traffic is left to MenuScene. The two
// cards are 480 wide with centres 520 apart, which leaves 40 between them.
Entity& build_mode_panel(MenuUi& m) {
  UiBuilder& ui = m.ui;
  game::MenuScene* menu = &m.menu;
  Entity& panel = menu_panel(m, "ModePanel", kClear);
  ui.backdrop(panel, "gradient", look::kShade);
  heading(ui, panel, "CHOOSE A MODE");
  auto& career = ui.button(panel, "CareerModeButton", "", {-260, -40}, {480, 420}, look::kAccent);
  ui.picture(career.entity(), "Art", "trailer", {0, 60}, {200, 200}).catches_pointer = false;
  ui.text(career.entity(), "Name", "CAREER\nMISSIONS", {0, -110}, {440, 130}, 52);
  auto& traffic = ui.button(panel, "TrafficModeButton", "", {260, -40}, {480, 420}, look::kCalm);
  ui.picture(traffic.entity(), "Art", "steering_wheel", {0, 60}, {200, 200}).catches_pointer =
      false;
  ui.text(traffic.entity(), "Name", "TRAFFIC\nMODE", {0, -110}, {440, 130}, 52);
  traffic.on_click([menu] { menu->Traffic(); }, menu);
  // Career missions: the mode panel gives way to the level panel.
  engine::Ref<Entity> self(panel);
  // Panels is still empty while this runs and is filled at the end of build_menu_rest, so it may
  // be indexed only inside a handler, at the press.
  career.on_click(
      [menu, self] {
        self->set_shown(false);
        // Index 2 is the mission level panel in the order menu.cpp pushes them.
        menu->Panels[2]->set_shown(true);
      },
      menu);
  // Back to the store the player came from.
  back_button(ui, panel, "ModeBackButton")
      .on_click(
          [menu, self] {
            self->set_shown(false);
            // Index 9 is the store panel. The store's 3D trucks and the coin bar are separate from
            // it and have to be shown along with it.
            menu->Panels[9]->set_shown(true);
            menu->storescene->set_shown(true);
            menu->coinbar->set_shown(true);
          },
          menu);
  return panel;
}

// Makes one tile per level and appends one entry per tile to levellock, selectimg and closedmark,
// so the same index means the same level in all three.
Entity& build_traffic_panel(MenuUi& m) {
  // Laid out for portrait: the list turns the screen upright.
  UiBuilder& ui = m.ui;
  game::MenuScene& menu = m.menu;
  game::MenuScene* mp = &menu;
  Entity& panel = menu_panel(m, "TrafficPanel", look::kPanelSolid);
  heading(ui, panel, "TRAFFIC MODE");
  back_button(ui, panel, "TrafficBackButton").on_click([mp] { mp->Trafficback(); }, mp);
  // Choosing a level: a word on screen while the traffic mode gets ready.
  Entity& wait = menu_panel(m, "TrafficLoading", look::kPanelSolid);
  // The loading screen is a sibling of the traffic panel on the canvas and not its child, so
  // hiding the panel does not hide it. It is not in menu.Panels either.
  wait.set_shown(false);
  ui.text(wait, "Title", "LOADING TRAFFIC...", {0, 0}, {900, 100}, 64, look::kAccent);
  engine::Ref<Entity> wait_ref(wait);
  Entity& list = ui.node(panel, "List", {0, -60}, {kMiddle, 1300});
  // Two columns, filled row by row: i = 5 gives column 1, row 2 and so the place (260, 0). Five
  // rows, from 520 to -520, fit the list's height of 1300; more than ten levels would run out of
  // it.
  for (int i = 0; i < kTrafficLevels; ++i) {
    int col = i % 2, row = i / 2;
    glm::vec2 at{-260.0f + 520.0f * static_cast<float>(col),
                 520.0f - 260.0f * static_cast<float>(row)};
    std::string n = "TrafficLevel" + std::to_string(i + 1);
    auto& b = ui.button(list, n, "", at, {480, 220}, look::kPanelLight);
    ui.text(b.entity(), "Number", std::to_string(i + 1), {-150, 0}, {140, 120}, 72, look::kGold);
    const TrafficLevelList& levels = TrafficLevelList::game();
    // Needs at least kTrafficLevels entries in the level list, since at() is asked for every index
    // up to that count.
    ui.text(b.entity(), "Name",
            TrafficLevelList::title(levels.levels.at(static_cast<size_t>(i)).name), {60, 20},
            {300, 60}, 32);
    ui.text(b.entity(), "Info", levels.info(static_cast<size_t>(i)), {60, -35}, {300, 50}, 26,
            look::kMuted);
    b.on_click_with(
        [mp, wait_ref](int lvl) {
          // The handler gets the index from 0, while the tile shows it from 1. The loading screen
          // comes up only if TrafficTile answers true; otherwise the list stays as it is.
          if (mp->TrafficTile(lvl)) wait_ref->set_shown(true);
        },
        i, mp);
    // The filled and the empty star share one place. Only the empty one is handed to the menu, so
    // showing or hiding it is what changes the badge.
    ui.picture(b.entity(), "Done", "star", {200, 70}, {60, 60}).catches_pointer = false;
    auto& badge = ui.picture(b.entity(), "NotDriven", "star_empty", {200, 70}, {60, 60});
    badge.catches_pointer = false;
    auto& shade = ui.picture(b.entity(), "New", "", {0, 0}, {480, 220}, {1, 1, 1, 0.08f});
    shade.catches_pointer = false;
    // Despite its name, levellock holds the empty star; the mark of a locked level goes into
    // closedmark.
    menu.levellock.push_back(ref_to(badge.entity()));
    menu.selectimg.push_back(ref_to(shade.entity()));
    menu.closedmark.push_back(ref_to(locked_mark(ui, b.entity(), {480, 220}, i, "LEVEL ")));
  }
  return panel;
}

// The last argument asks for this panel to be shown from the start, so it is up before the player
// has pressed anything.
Entity& build_privacy_panel(MenuUi& m) {
  UiBuilder& ui = m.ui;
  game::MenuScene* menu = &m.menu;
  Entity& panel = menu_panel(m, "PrivacyPanel", look::kShade, true);
  Entity& box = dialog(ui, panel, "Dialog", {0, 0}, {kMiddle, 640});
  ui.text(box, "Heading", "WELCOME TO THE CITY", {0, 230}, {960, 90}, 62, look::kAccent);
  ui.text(box, "Body",
          "Before you start: read how this game\n"
          "treats your data in its privacy policy.\n"
          "Accept it to open your garage.",
          {0, 60}, {960, 220}, 40);
  // A copy taken now, used both to decide whether the button is offered and as the address it
  // opens, so the two cannot disagree. A later change to PrivacyLink is not picked up.
  std::string policy = menu->PrivacyLink;
  auto& read = ui.button(box, "PolicyButton", "READ POLICY", {-230, -190}, {400, 110}, look::kPlain,
                         "privacy");
  read.on_click([menu, policy] { menu->Open_URL(policy); }, menu);
  // A link with no address of its own is not offered.
  read.entity().set_shown(!policy.empty());
  ui.button(box, "AcceptButton", "ACCEPT", {230, -190}, {400, 110}, look::kGo, "check")
      .on_click([menu] { menu->privacy(); }, menu);
  return panel;
}

}  // namespace scenes
