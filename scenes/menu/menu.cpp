#include "scenes/menu/menu.h"

#include <memory>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/render/light.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "game/career/audio_system_set.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/back_from_garage.h"
#include "scenes/build/back_key.h"
#include "scenes/build/links.h"
#include "scenes/build/message_panel.h"
#include "scenes/menu/garage_stage.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/menu/mission_panels.h"
#include "scenes/menu/music_when_ready.h"
#include "scenes/menu/profile_panel.h"
#include "scenes/menu/store_panels.h"
#include "scenes/menu/two_way_layout.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Borrowed pointers: the scene's entities hold the sources, and this only carries them to the
// builders.
struct Sound {
  engine::SoundSource* music = nullptr;
  engine::SoundSource* effects = nullptr;
};

// The garage's music player and the interface's effects, with the saved
// volumes put on both at start. The first track starts once it is composed.
Sound build_sound(engine::Scene& scene) {
  Entity& sound = scene.create("Sound");
  Entity& music_e = scene.create("GarageMusic", &sound);
  auto& music = music_e.add<engine::SoundSource>();
  music.set_loop(true);
  music.set_volume(0.6f);
  music_e.add<MusicWhenReady>().track = kMenuTracks[0].clip;
  auto& effects = scene.create("Effects", &sound).add<engine::SoundSource>();
  effects.set_volume(0.8f);
  auto& saved = sound.add<game::AudioSystemSet>();
  saved.MusicClip = ref_to(music);
  saved.SoundClip = ref_to(effects);
  return {&music, &effects};
}

}  // namespace

namespace {

// What the garage menu's first part hands on to its second.
struct MenuBuild {
  explicit MenuBuild(engine::Scene& scene) : ui(scene) {}
  UiBuilder ui;
  Sound sound;
  GarageStage stage;
  game::MenuScene* menu = nullptr;
  Entity* canvas = nullptr;
  Entity* bar = nullptr;
  engine::Label* coins = nullptr;
  Entity* skip = nullptr;
  Entity* intro = nullptr;
  Entity* help = nullptr;
  Entity* main = nullptr;
  MissionPanels missions;
};

// The garage, the coin bar and the first panels: the intro, help, the main
// menu and the mission lists.
void build_menu_start(MenuBuild& b, engine::Scene& scene) {
  // The city is where the garage leads: its surfaces, signs and sounds are
  // made while the player picks a truck and a mission.
  scene.runtime().prepare_scene("city");
  UiBuilder& ui = b.ui;
  Links links = Links::load(scene.runtime().log());
  b.sound = build_sound(scene);
  ui.set_click_sound(b.sound.effects);
  b.stage = build_garage_stage(scene);

  auto& menu = scene.create("MenuScene").add<game::MenuScene>();
  b.menu = &menu;
  menu.RateLink = links.get("city_rate");
  // The game's own privacy statement, installed with its data.
  menu.PrivacyLink =
      links.page("city_privacy", scene.runtime().service<engine::Device>(), scene.runtime().log());
  menu.AdLink = links.get("city_promotion");
  menu.MoreLink = links.get("more_games");

  Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");
  b.canvas = &canvas;
  MenuUi m{scene, ui, menu, canvas};

  // --- The coin bar and the intro's skip control, over the panels ---
  Entity& top = engine::CanvasRoot::create(scene, "TopBar", 1);
  Entity& bar = ui.node(top, "coinbar", {0, 0}, {380, 96});
  b.bar = &bar;
  pin(bar, {1.0f, 1.0f}, {-220, -75}, {380, 96});
  bar.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(bar, "Icon", "coin", {-140, 0}, {72, 72});
  b.coins = &ui.text(bar, "TotalCoins", "0", {40, 0}, {260, 80}, 54, look::kGold,
                     engine::TextAlign::Right);
  bar.set_shown(false);
  auto& skip = menu_button(m, top, "SkipBtn", "skip", "SKIP", {0, 0}, {260, 100}, look::kPlain,
                           "chevron_right");
  b.skip = &skip.entity();
  pin(skip.entity(), {1.0f, 0.0f}, {-170, 80}, {260, 100});
  skip.entity().set_shown(false);

  // --- The panels, in drawing order ---
  b.intro = &build_intro_panel(m);
  b.help = &build_help_panel(m);
  b.main = &build_main_panel(m, *b.help);
  b.missions = build_mission_panels(m);
}

// The other panels, the portrait layout and the menu's fields.
void build_menu_rest(MenuBuild& b, engine::Scene& scene) {
  UiBuilder& ui = b.ui;
  game::MenuScene& menu = *b.menu;
  Entity& canvas = *b.canvas;
  MenuUi m{scene, ui, menu, canvas};
  const Sound& sound = b.sound;
  GarageStage& stage = b.stage;
  const MissionPanels& missions = b.missions;
  Entity& intro = *b.intro;
  Entity& help = *b.help;
  Entity& main = *b.main;
  Entity& bar = *b.bar;
  Entity& settings = build_settings_panel(m, *sound.music, *sound.effects);
  Entity& exit = build_exit_panel(m);
  Entity& profile = build_profile_panel(m, main, *scene.find_any("Menunameholder"),
                                        *scene.find_any("MenuProfileImage"), *missions.job_name,
                                        *missions.job_picture);
  Entity& store = build_store_panel(m, stage, *b.coins);
  Entity& modes = build_mode_panel(m);
  Entity& traffic = build_traffic_panel(m);
  Entity& privacy = build_privacy_panel(m);
  // Over every panel: a locked level says which to finish first.
  MessagePanel locked =
      message_panel(ui, canvas, "LockedMessage", "LockedOk", "LOCKED", look::kStop, "");
  menu.lockedMsg = ref_to(*locked.panel);
  menu.lockedText =
      ref_to(*locked.panel->find_child("Dialog")->find_child("Body")->get<engine::Label>());
  game::MenuScene* mp = &menu;
  locked.ok->on_click([mp] { mp->lockedok(); }, mp);

  // --- What a portrait screen has elsewhere ---
  // The coin bar drops below the headings' row, and the main menu stacks its
  // profile card, title and column down the narrow screen.
  auto& layout = scene.create("TwoWayLayout").add<TwoWayLayout>();
  using Place = TwoWayLayout::Place;
  layout.add(bar, Place{{1, 1}, {-40, -190}, {380, 96}});
  layout.add(*main.find_child("ProfileCard"), Place{{0, 1}, {40, -40}, {520, 140}});
  layout.add(*main.find_child("Title"), Place{{0.5f, 1}, {0, -480}, {600, 110}});
  layout.add(*main.find_child("Column"), Place{{0.5f, 0.5f}, {0, -60}, {520, 800}});
  layout.add(*main.find_child("PromotionButton"), Place{{0.5f, 0}, {0, 130}, {400, 200}});

  // --- Fields ---
  for (Entity* p : {&intro, &main, missions.level, missions.job, &settings, &exit, &profile, &help,
                    missions.job_list, &store, &modes, &traffic, &privacy})
    menu.Panels.push_back(ref_to(*p));
  menu.cams.push_back(ref_to(*stage.intro_cams[0]));
  menu.cams.push_back(ref_to(*stage.intro_cams[1]));
  menu.Startscene = ref_to(*stage.startscene);
  menu.MainCam = ref_to(*stage.main_cam);
  menu.SkipBtn = ref_to(*b.skip);
  menu.storescene = ref_to(*stage.storescene);
  menu.Menuscene = ref_to(*stage.menuscene);
  menu.coinbar = ref_to(bar);
  menu.TotalCoins = ref_to(*b.coins);
  menu.light = ref_to(*stage.light);
  menu.musicplay = ref_to(*sound.music);
  for (const MenuTrack& t : kMenuTracks) menu.audios.push_back(t.clip);

  // After the menu's own start, which it amends.
  scene.create("BackFromGarage").add<BackFromGarage>().coinbar = ref_to(bar);

  // Escape steps back: out of a message, then a panel.
  auto& back = scene.create("BackKey").add<BackKey>();
  for (const char* name :
       {"LockedOk", "TruckConfirmNo", "ProfileNoticeOk", "TruckNotEnoughOk", "PaintNotEnoughOk",
        "PaintCloseButton", "ProfileBackButton", "SettingsBackButton", "HelpBackButton", "ExitNo",
        "BriefingBackButton", "JobBackButton", "LevelBackButton", "ModeBackButton",
        "TrafficBackButton", "StoreBackButton"})
    back.buttons.push_back(ref_to(*scene.find_any(name)->get<engine::Button>()));
  back.blockers.push_back(ref_to(*missions.loading));
}

}  // namespace

void build_menu(engine::Scene& scene) {
  // Two parts, a frame each, so that opening the garage never holds one
  // frame up for long.
  auto b = std::make_shared<MenuBuild>(scene);
  build_menu_start(*b, scene);
  scene.build_later([b](engine::Scene& sc) { build_menu_rest(*b, sc); });
}

}  // namespace scenes
