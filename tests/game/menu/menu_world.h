#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/clip.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/render/light.h"
#include "engine/ui/label.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "tests/support/test_world.h"

namespace testing_support {

// A small garage menu: every object MenuScene is given, arranged as on a first
// launch (the privacy notice up, the start-up objects and the menu's scene
// objects shown, every level mark shown, the rest hidden). The scene list puts
// it at index 1 with "city" at 2 and "trafficmode1" after it, so reloads,
// the Insert key and the traffic mode have somewhere to go.
class MenuWorld : public TestWorld {
 public:
  static constexpr int kSecond = 60;

  MenuWorld() : TestWorld(list()) {
    game::reset_class_values();
    device().set_memory_override(4096);
  }
  ~MenuWorld() { game::reset_class_values(); }

  static engine::SceneList list() {
    engine::SceneList l;
    l.push_back({"Start", [](engine::Scene& sc) { sc.create("Nothing"); }});
    l.push_back({"Menu", build});
    l.push_back({"city", [](engine::Scene& sc) { sc.create("Road"); }});
    l.push_back({"trafficmode1", [](engine::Scene& sc) { sc.create("Traffic"); }});
    return l;
  }

  static engine::ClipPtr track(int i) {
    return std::make_shared<engine::Clip>("track" + std::to_string(i), 8000, 1,
                                          std::vector<float>(8000, 0.1f));
  }

  static void build(engine::Scene& sc) {
    auto& m = sc.create("Menu").add<game::MenuScene>();
    auto object = [&](const std::string& name, bool shown) {
      engine::Entity& e = sc.create(name);
      e.set_shown(shown);
      return engine::Ref<engine::Entity>(e);
    };
    for (int i = 0; i < 2; ++i) m.cams.push_back(object("Cam" + std::to_string(i), false));
    for (int i = 0; i < 13; ++i) m.Panels.push_back(object("Panel" + std::to_string(i), i == 12));
    for (int i = 0; i < 40; ++i) {
      m.levellock.push_back(object("Lock" + std::to_string(i), true));
      m.selectimg.push_back(object("Select" + std::to_string(i), true));
      m.closedmark.push_back(object("Closed" + std::to_string(i), true));
    }
    m.lockedMsg = object("LockedMsg", false);
    m.lockedText = engine::ref_to(sc.create("LockedText").add<engine::Label>(""));
    m.Startscene = object("Startscene", true);
    m.MainCam = object("MainCam", false);
    m.SkipBtn = object("SkipBtn", false);
    m.storescene = object("storescene", false);
    m.Menuscene = object("Menuscene", true);
    m.coinbar = object("coinbar", false);
    m.TotalCoins = engine::ref_to(sc.create("TotalCoins").add<engine::Label>("0"));
    m.RateLink = "https://example.com/rate";
    m.PrivacyLink = "https://example.com/privacy";
    m.AdLink = "https://example.com/ad";
    m.MoreLink = "https://example.com/more";
    // Rows: the scene shows each row's first entry.
    auto row = [&](game::MenuScene::Objects& list, const std::string& name, int n) {
      for (int i = 0; i < n; ++i) list.push_back(object(name + std::to_string(i), i == 0));
    };
    row(m.bg, "Qbg", 4);
    row(m.qualitytext, "Qtext", 4);
    row(m.Qlines, "Qline", 4);
    row(m.shadowtext, "Stext", 3);
    row(m.Shlines, "Sline", 3);
    row(m.cameratxt, "Ftext", 3);
    row(m.cameralines, "Fline", 3);
    m.light = engine::ref_to(sc.create("Light").add<engine::Light>());
    auto& clips = sc.runtime().service<engine::Audio>().clips();
    for (int i = 0; i < 4; ++i) {
      if (!clips.has("track" + std::to_string(i))) clips.add(track(i));
      m.audios.push_back("track" + std::to_string(i));
    }
    m.musicplay = engine::ref_to(sc.create("Music").add<engine::SoundSource>(clips.get("track0")));
    m.musicstopbtn = object("MusicStop", false);
    m.musicplaybtn = object("MusicPlay", true);
  }

  engine::Device& device() { return rt.service<engine::Device>(); }
  // Opens the menu (index 1) and runs its first frame.
  void open() {
    rt.load_scene(1);
    frames(1);
  }
  game::MenuScene& menu() { return *rt.scene().find_any("Menu")->get<game::MenuScene>(); }
  engine::Entity& at(const std::string& name) { return *rt.scene().find_any(name); }
  bool shown(const std::string& name) { return at(name).shown(); }
  bool panel(int i) { return shown("Panel" + std::to_string(i)); }
  std::string scene_name() { return rt.scene().name(); }

  // Every object's shown state, for "nothing changed" checks.
  std::vector<std::pair<std::string, bool>> snapshot() {
    std::vector<std::pair<std::string, bool>> s;
    for (auto& e : rt.scene().entities()) s.push_back({e->name(), e->shown()});
    return s;
  }
};

}  // namespace testing_support
