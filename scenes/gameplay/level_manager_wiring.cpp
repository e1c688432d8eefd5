/*
 * Fills the GameManager's fields with Refs to the trucks, trailer, level records, HUD parts and
 * sounds built earlier, then gives each truck a Player and the sound root an AudioSystemSet. All
 * of those pieces must exist before this runs, as their pointers are followed without a check,
 * apart from a truck's plain hood. Every truck goes on the manager's list, but the mirrors come
 * from the one passed as truck.
 */
#include "engine/audio/sound_source.h"
#include "engine/kit/minimap.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/career/audio_system_set.h"
#include "game/career/game_manager.h"
#include "game/career/levels_data.h"
#include "game/career/player.h"
#include "scenes/gameplay/ambience_clips.h"
#include "scenes/gameplay/gameplay_parts.h"

namespace scenes {

namespace {

// Liveries of the truck's cab; the level picks one (the first four levels of
// each kind always the same).
const char* const kLiveries[] = {"livery_stripes", "livery_racing", "livery_flames",
                                 "livery_chevrons"};

}  // namespace

using engine::Entity;
using engine::ref_to;

game::GameManager& build_level_manager(engine::Scene& scene, const std::vector<TruckRig>& trucks,
                                       const TrailerRig& trailer,
                                       const std::vector<game::LevelsData*>& records,
                                       const TruckRig& truck, Hud& hud,
                                       engine::VehicleCamera& follow, const GameplaySound& sound) {
  engine::SoundSource& ambience = *sound.ambience;
  engine::SoundSource& effects = *sound.effects;
  Entity& manager_entity = scene.create("GameManager");
  auto& gm = manager_entity.add<game::GameManager>();
  for (const TruckRig& t : trucks) gm.Trucks.push_back(ref_to(*t.entity));
  gm.SemiTrailer = ref_to(*trailer.entity);
  // The records keep their order in gm.Levels, so an index there is the same level as in the list
  // passed in.
  for (auto* r : records) {
    gm.Levels.push_back(ref_to(*r));
    // The minimap's way runs along the arrows of the phase on show.
    std::string level = r->entity().name();
    // The names are those build_level gave: "Level1" leads to "Level1ApproachWay" and
    // "Level1DeliveryWay". A way that is not found is skipped, so a renamed group would drop off
    // the minimap without an error.
    for (const char* phase : {"ApproachWay", "DeliveryWay"})
      if (Entity* way = r->entity().find_child(level + phase))
        hud.minimap->guides.push_back(ref_to(*way));
  }
  gm.Minimaproutes = ref_to(*hud.minimap);
  gm.DrvCamera = ref_to(follow);
  // Entries 0 and 1 are read directly, so this truck's rig must have at least two mirrors.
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
  // build_gameplay_sound adds these clips to the audio service but sets none on the ambience
  // source; the manager gets both the source and the names.
  for (const std::string& clip : AmbienceClips::names()) gm.soundClips.push_back(clip);

  auto& textures = scene.runtime().service<engine::Render>().textures();
  for (const TruckRig& t : trucks) {
    auto& player = t.entity->add<game::Player>();
    player.AttachHelper = ref_to(*trailer.attach_helper);
    player.TrailerJack = ref_to(*trailer.jack);
    // Each truck gets the liveries in the same order, so an index into textures means the same
    // picture on all of them.
    for (const char* livery : kLiveries) player.textures.push_back(textures.get(livery));
    player.targetMaterial = t.paint;
    for (Entity* hood : t.hoods) player.hoods.push_back(ref_to(*hood));
    // A rig may have no plain hood, and the list then stays empty.
    if (t.plain_hood) player.plainHood.push_back(ref_to(*t.plain_hood));
  }

  // Only the leads of the two mixer groups are named here. The horn and the engine hum were put in
  // the effects group, so they follow its volume.
  auto& saved = sound.root->add<game::AudioSystemSet>();
  saved.MusicClip = ref_to(ambience);
  saved.SoundClip = ref_to(effects);
  saved.Gameplay = true;
  // The level's one music source stands for all three the driving scenes have.
  for (int n = 0; n < 3; ++n) saved.SoundClipS.push_back(ref_to(ambience));

  return gm;
}

}  // namespace scenes
