#include "scenes/gameplay/gameplay.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/minimap.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/career/audio_system_set.h"
#include "game/career/game_manager.h"
#include "game/career/hitch_notice.h"
#include "game/career/levels_data.h"
#include "game/career/player.h"
#include "game/career/vehicle_selection.h"
#include "scenes/build/back_key.h"
#include "scenes/build/palette.h"
#include "scenes/build/rig_builder.h"
#include "scenes/build/shapes.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/ui_builder.h"
#include "scenes/gameplay/ambience_clips.h"
#include "scenes/gameplay/district_builder.h"
#include "scenes/gameplay/district_layout.h"
#include "scenes/gameplay/finish_effect.h"
#include "scenes/gameplay/hud_builder.h"
#include "scenes/gameplay/hud_dressing.h"
#include "scenes/gameplay/level_builder.h"
#include "scenes/gameplay/level_layout.h"
#include "scenes/gameplay/yard_dressing.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Liveries of the truck's cab; the level picks one (the first four levels of
// each kind always the same).
const char* const kLiveries[] = {"livery_stripes", "livery_racing", "livery_flames",
                                 "livery_chevrons"};

// Where the rig waits before the level manager places it: apart, so the
// trailer cannot couple before the level begins.
constexpr glm::vec3 kTruckWaits{-140.0f, 0.0f, 128.0f};
constexpr glm::vec3 kTrailerWaits{-95.0f, 0.0f, 140.0f};
constexpr glm::vec3 kParkedTruck{-120.0f, 0.0f, 160.0f};

void look_of_the_day(engine::Scene& scene) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.42f, 0.44f, 0.48f, 1.0f});
  render.fog().on = true;
  render.fog().colour = {0.72f, 0.78f, 0.85f};
  render.fog().density = 0.0035f;
  Entity& sun = scene.create("Sun");
  sun.set_euler({48.0f, 135.0f, 0.0f});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.1f);
  light.shadows = engine::ShadowMode::soft;
}

engine::VehicleCamera& camera_rig(engine::Scene& scene, Entity& truck) {
  Entity& rig = scene.create("VehicleCamera");
  auto& follow = rig.add<engine::VehicleCamera>();
  follow.target = ref_to(truck);
  // Far enough back to see the road ahead over the cab; the level manager moves
  // it further back once the trailer is behind the truck. Aiming this high
  // keeps the view over the trailer's load then.
  follow.distance = 10.5f;
  follow.height = 4.5f;
  follow.look_height = 4.4f;
  Entity& eye = scene.create("MainCamera", &rig);
  eye.set_tag("MainCamera");
  auto& camera = eye.add<engine::Camera>();
  camera.set_field_of_view(55.0f);
  camera.set_near_clip(0.3f);
  return follow;
}

}  // namespace

void build_gameplay(engine::Scene& scene) {
  engine::Runtime& rt = scene.runtime();
  // Everything the scene is built from is read and checked before the first
  // entity is made: broken data throws and leaves no half-built scene.
  const DistrictLayout& district = DistrictLayout::game();
  const std::vector<LevelLayout>& levels = LevelLayouts::all();
  Palette palette(rt.service<engine::Render>().textures());
  district.check_materials(palette);

  look_of_the_day(scene);
  Shapes shapes(scene, palette);
  build_district(shapes, district);

  // The showroom's trucks, each waiting apart; the one the showroom chose is
  // the truck in play, and the HUD, camera and sounds are wired to it (the
  // level manager makes the same choice and puts the others away).
  int chosen = game::VehicleSelection::DrivenTruck(rt.service<engine::Store>(), kShowroomTrucks);
  std::vector<TruckRig> trucks;
  for (int t = 0; t < kShowroomTrucks; ++t) {
    std::string name = t == chosen ? "SemiTruck" : "SpareTruck" + std::to_string(t + 1);
    glm::vec3 at = kTruckWaits + glm::vec3(0.0f, 0.0f, 12.0f * static_cast<float>(t));
    trucks.push_back(RigBuilder::semi_truck(shapes, name, at, 90.0f, t));
  }
  TruckRig truck = trucks[static_cast<size_t>(chosen)];
  RigBuilder::parked_truck(shapes, "YardTruck", kParkedTruck, 90.0f, "container_blue");
  TrailerRig trailer = RigBuilder::trailer(shapes, "SemiTrailer", kTrailerWaits, 90.0f);
  engine::VehicleCamera& follow = camera_rig(scene, *truck.entity);

  Entity& level_root = scene.create("Levels");
  std::vector<game::LevelsData*> records;
  for (size_t i = 0; i < levels.size(); ++i)
    records.push_back(&build_level(shapes, level_root, levels[i], static_cast<int>(i), trailer));

  // Sound: the level's background, the effects, the truck's engine and horn.
  auto& audio = rt.service<engine::Audio>();
  AmbienceClips::add_to(audio.clips());
  Entity& sound = scene.create("Sound");
  auto& ambience = scene.create("Ambience", &sound).add<engine::SoundSource>();
  ambience.set_loop(true);
  ambience.set_volume(0.7f);
  auto& effects = scene.create("Effects", &sound).add<engine::SoundSource>();
  effects.set_volume(0.8f);
  auto& engine_hum = truck.entity->add<engine::SoundSource>();
  engine_hum.set_clip("engine_hum");
  engine_hum.set_loop(true);
  engine_hum.play_when_shown = true;
  auto& horn = scene.create("Horn", truck.entity).add<engine::SoundSource>();
  // Two mixer groups: the background ("Ambience") and the effects, whose
  // slider and saved volume reach the horn, the hum and the jingle too.
  horn.set_group(&effects);
  engine_hum.set_group(&effects);
  // The hum follows the revs.
  engine::Ref<engine::SoundSource> hum_ref(engine_hum);
  truck.vehicle->on_engine_sound = [hum_ref](float revs, float volume) {
    engine::SoundSource* hum = hum_ref.get();
    if (!hum) return;
    hum->set_volume(volume);
    hum->set_pitch(0.8f + revs * 1.4f);
  };

  UiBuilder ui(scene);
  ui.set_click_sound(&effects);
  Hud hud = build_hud(ui, *truck.vehicle, district);
  hud.reward_jingle->set_group(&effects);
  auto& moment = scene.create("FinishEffect").add<FinishEffect>();
  moment.banner = ref_to(*hud.delivered_banner);
  moment.sound = ref_to(effects);
  for (auto* r : records)
    if (Entity* f = r->entity().find_child(r->entity().name() + "Finish"))
      moment.finishes.push_back(ref_to(*f));
  auto& notice = scene.create("HitchNotice").add<game::HitchNotice>();
  notice.trailer = ref_to(*trailer.trailer);
  notice.message = ref_to(*hud.attached_message);
  notice.sound = ref_to(effects);

  // The level manager and the truck's script, filled as the scene promises them.
  Entity& manager_entity = scene.create("GameManager");
  auto& gm = manager_entity.add<game::GameManager>();
  for (const TruckRig& t : trucks) gm.Trucks.push_back(ref_to(*t.entity));
  gm.SemiTrailer = ref_to(*trailer.entity);
  for (auto* r : records) {
    gm.Levels.push_back(ref_to(*r));
    // The minimap's way runs along the arrows of the phase on show.
    std::string level = r->entity().name();
    for (const char* phase : {"ApproachWay", "DeliveryWay"})
      if (Entity* way = r->entity().find_child(level + phase))
        hud.minimap->guides.push_back(ref_to(*way));
  }
  gm.Minimaproutes = ref_to(*hud.minimap);
  gm.DrvCamera = ref_to(follow);
  gm.HoodCamera.push_back(ref_to(*truck.mirrors[0]));
  gm.HoodCamera.push_back(ref_to(*truck.mirrors[1]));
  gm.LevelsNo = ref_to(*hud.level_number);
  gm.LevelReward = ref_to(*hud.level_reward);
  gm.TotalReward = ref_to(*hud.total_reward);
  gm.CompletePanel = ref_to(*hud.complete_panel);
  gm.Minimap = ref_to(*hud.minimap_panel);
  gm.ControlBTns = ref_to(*hud.control_buttons);
  gm.PausePanel = ref_to(*hud.pause_panel);
  gm.DrvCanvas = ref_to(*hud.drive_controls);
  gm.NextBtnn = ref_to(*hud.next);
  gm.LeftIndicatorImg = ref_to(*hud.left_indicator_image);
  gm.RightIndicatorImg = ref_to(*hud.right_indicator_image);
  for (Entity* p : hud.loadings) gm.Loadings.push_back(ref_to(*p));
  gm.audioSource = ref_to(ambience);
  for (const std::string& clip : AmbienceClips::names()) gm.soundClips.push_back(clip);

  auto& textures = rt.service<engine::Render>().textures();
  for (const TruckRig& t : trucks) {
    auto& player = t.entity->add<game::Player>();
    player.AttachHelper = ref_to(*trailer.attach_helper);
    player.TrailerJack = ref_to(*trailer.jack);
    for (const char* livery : kLiveries) player.textures.push_back(textures.get(livery));
    player.targetMaterial = t.paint;
    for (Entity* hood : t.hoods) player.hoods.push_back(ref_to(*hood));
    if (t.plain_hood) player.plainHood.push_back(ref_to(*t.plain_hood));
  }

  auto& saved = sound.add<game::AudioSystemSet>();
  saved.MusicClip = ref_to(ambience);
  saved.SoundClip = ref_to(effects);
  saved.Gameplay = true;
  // The level's one music source stands for all three the driving scenes have.
  for (int n = 0; n < 3; ++n) saved.SoundClipS.push_back(ref_to(ambience));

  // Buttons.
  auto* g = &gm;
  hud.pause->on_click([g] { g->PauseBtn(); }, g);
  hud.control_mode->on_click([g] { g->changecontrol(); }, g);
  hud.resume->on_click([g] { g->Continue(); }, g);
  for (engine::Button* b : {hud.pause_restart, hud.complete_restart})
    b->on_click([g] { g->restartBtn(); }, g);
  for (engine::Button* b : {hud.pause_home, hud.complete_home})
    b->on_click([g] { g->HomeBtn(); }, g);
  hud.next_button->on_click([g] { g->NextBtn(); }, g);
  engine::Vehicle* v = truck.vehicle;
  hud.left_indicator->on_click([v] { v->press_indicator(engine::IndicatorButton::kLeft); }, v);
  hud.right_indicator->on_click([v] { v->press_indicator(engine::IndicatorButton::kRight); }, v);
  hud.hazard->on_click([v] { v->press_indicator(engine::IndicatorButton::kHazard); }, v);
  engine::SoundSource* horn_source = &horn;
  hud.horn->on_click([horn_source] { horn_source->play_once("horn"); }, horn_source);
  hud.camera->on_click([&follow] { follow.next_view(); }, &follow);

  // The yard's day, its level signs, the orbit view and the small moving
  // props; then the see-through controls of the driving screen.
  YardAnchors yard;
  if (Entity* sun = scene.find_any("Sun")) yard.sun = sun->get<engine::Light>();
  yard.truck = truck.entity;
  yard.camera_rig = &follow.entity();
  yard.hud = hud.drive_controls;
  yard.frame_rate_keeper = false;  // the pause leaves the controls shown and holds time at 0
  for (auto* r : records)
    if (Entity* spot = r->ParkingPoint.get()) yard.sign_spots.push_back(spot);
  if (Entity* office = scene.find_any("Yard office")) yard.gatehouse = office->find_child("Roof");
  dress_yard(scene, yard);
  HudAnchors controls;
  controls.steering = hud.drive_controls->find_child("SteeringWheel");
  controls.minimap = hud.minimap_panel;
  for (const char* name : {"BrakePedal", "GasPedal"})
    if (Entity* pedal = hud.drive_controls->find_child(name)) controls.pedals.push_back(pedal);
  controls.pause_panel = hud.pause_panel;
  controls.pause_box = hud.pause_box;
  controls.music = &ambience;
  controls.effects = &effects;
  controls.pause_button = &hud.pause->entity();
  controls.result_panels.push_back(hud.complete_panel);
  dress_hud(scene, controls);

  // Escape: continue when paused, otherwise pause; never through the curtain.
  auto& back = scene.create("BackKey").add<BackKey>();
  back.buttons.push_back(ref_to(*hud.resume));
  back.buttons.push_back(ref_to(*hud.pause));
  for (Entity* p : hud.loadings) back.blockers.push_back(ref_to(*p));
}

}  // namespace scenes
