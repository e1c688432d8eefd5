#include "scenes/gameplay/gameplay.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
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
#include "game/career/hitch_notice.h"
#include "game/career/levels_data.h"
#include "game/career/vehicle_selection.h"
#include "scenes/build/back_key.h"
#include "scenes/build/follow_camera.h"
#include "scenes/build/painted_shapes.h"
#include "scenes/build/palette.h"
#include "scenes/build/rig_builder.h"
#include "scenes/build/shapes.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/build/ui_builder.h"
#include "scenes/gameplay/ambience_clips.h"
#include "scenes/gameplay/district_builder.h"
#include "scenes/gameplay/district_layout.h"
#include "scenes/gameplay/finish_effect.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/gameplay/hud_builder.h"
#include "scenes/gameplay/level_builder.h"
#include "scenes/gameplay/level_layout.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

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
  // Far enough back to see the road ahead over the cab; the level manager moves
  // it further back once the trailer is behind the truck. Aiming this high
  // keeps the view over the trailer's load then.
  return *build_follow_camera(scene, truck, {10.5f, 4.5f, 4.4f, 55.0f}).follow;
}

}  // namespace

void prepare_gameplay(engine::Runtime& rt) {
  Palette::prepare(rt);
  auto& clips = rt.service<engine::Audio>().clips();
  AmbienceClips::add_to(clips);
  std::vector<std::string> sounds = SoundBank::effect_names();
  for (const auto& name : AmbienceClips::names()) sounds.push_back(name);
  std::erase_if(sounds, [&](const std::string& name) { return clips.made(name); });
  if (!sounds.empty()) clips.make_in_background(sounds);
}

void build_gameplay(engine::Scene& scene) {
  engine::Runtime& rt = scene.runtime();
  // Everything the scene is built from is read and checked before the first
  // entity is made: broken data throws and leaves no half-built scene.
  const DistrictLayout& district = DistrictLayout::game();
  const std::vector<LevelLayout>& levels = LevelLayouts::all();
  PaintedShapes made(scene);
  district.check_materials(made.palette);

  look_of_the_day(scene);
  Shapes& shapes = made.shapes;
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

  GameplaySound sound = build_gameplay_sound(scene, truck);
  engine::SoundSource& effects = *sound.effects;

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

  game::GameManager& gm =
      build_level_manager(scene, trucks, trailer, records, truck, hud, follow, sound);

  wire_gameplay_buttons(hud, gm, truck, sound, follow);
  dress_gameplay(scene, hud, truck, follow, records, sound);

  // Escape: continue when paused, otherwise pause; never through the curtain.
  auto& back = scene.create("BackKey").add<BackKey>();
  back.buttons.push_back(ref_to(*hud.resume));
  back.buttons.push_back(ref_to(*hud.pause));
  for (Entity* p : hud.loadings) back.blockers.push_back(ref_to(*p));
}

}  // namespace scenes
