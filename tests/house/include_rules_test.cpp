/*
 * Checks the include rules twice over: first on small made-up trees, where the exact fault lines
 * are known, then on the real source tree, where there must be none. The made-up trees are lists
 * of path and text, so nothing is read from disk for them. Whole lists are compared, so the
 * wording, the line numbers and the order of the faults are all part of what is tested.
 */
#include "tests/house/include_rules.h"

#include <gtest/gtest.h>

using testing_support::engine_cycles;
using testing_support::folder_cycles;
using testing_support::layer_faults;
using testing_support::read_tree;
using testing_support::scene_folder_faults;
using testing_support::SourceFile;
using Lines = std::vector<std::string>;

namespace {

// Puts each fault on its own indented line, so a failure on the real tree can be read as a list.
std::string joined(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

}  // namespace

// Every tree goes through both checks, so a case made for one also shows that the other stays
// silent. Layer faults come in the order of the files in the case, cycles in the name order of the
// folder they start from.
TEST(IncludeRules, NamesEachIncludeAgainstTheLayersAndEachEngineCycle) {
  struct Case {
    const char* what;
    std::vector<SourceFile> files;
    Lines layers;
    Lines cycles;
  };
  const Case cases[] = {
      {"includes that run downward, and tests and benchmarks on top",
       {{"app/main.cpp", "#include \"scenes/menu.h\"\n#include \"engine/ui/rect.h\"\n"},
        {"scenes/menu.h", "#include \"game/menu.h\"\n"},
        {"game/menu.h", "#pragma once\n#include \"engine/ui/rect.h\"\n"},
        {"engine/ui/rect.h", "#include <string>\n#include \"stb_truetype.h\"\n"},
        {"tests/menu_test.cpp", "#include \"app/main.h\"\n#include \"tests/support/world.h\"\n"},
        {"bench/menu_bench.cpp", "#include \"tests/support/world.h\"\n"}},
       {},
       {}},
      {"each layer reaching up",
       {{"engine/ui/rect.h",
         "// #include \"game/x.h\" in a comment is no include\n"
         "#include \"game/career/player.h\"\n"},
        {"game/career/player.h", "#include \"engine/ui/rect.h\"\n  #  include \"scenes/menu.h\"\n"},
        {"scenes/menu.cpp", "#include \"app/options.h\"\n"},
        {"engine/store/store.cpp", "\n\n#include \"tests/support/world.h\"\n"}},
       {"engine/ui/rect.h:2 includes game/career/player.h: engine never includes game",
        "game/career/player.h:2 includes scenes/menu.h: game never includes scenes",
        "scenes/menu.cpp:1 includes app/options.h: scenes never includes app",
        "engine/store/store.cpp:3 includes tests/support/world.h: engine never includes tests"},
       {}},
      {"two engine folders including each other, one through a subfolder",
       {{"engine/device/quality.h", "#include \"engine/render/shadow.h\"\n"},
        {"engine/render/shadow.h", "#pragma once\n"},
        {"engine/render/gl/gl.cpp",
         "#include \"engine/render/shadow.h\"\n"
         "#include \"engine/device/quality.h\"\n"}},
       {},
       {"engine folders in a cycle: engine/device -> engine/render -> engine/device "
        "(engine/device/quality.h:1 includes engine/render/shadow.h; "
        "engine/render/gl/gl.cpp:2 includes engine/device/quality.h)"}},
      {"a cycle through a chain of three, and the engine's own top files",
       {{"engine/audio/a.h", "#include \"engine/input/b.h\"\n#include \"engine/runtime/r.h\"\n"},
        {"engine/input/b.cpp", "#include \"engine/kit/c.h\"\n"},
        {"engine/input/b.h", ""},
        {"engine/kit/c.h", "#include \"engine/audio/a.h\"\n"},
        {"engine/runtime/r.h", "#include \"engine/services.h\"\n"},
        {"engine/services.h", "#include \"engine/runtime/r.h\"\n"}},
       {},
       {"engine folders in a cycle: engine -> engine/runtime -> engine "
        "(engine/services.h:1 includes engine/runtime/r.h; "
        "engine/runtime/r.h:1 includes engine/services.h)",
        "engine folders in a cycle: engine/audio -> engine/input -> engine/kit -> engine/audio "
        "(engine/audio/a.h:1 includes engine/input/b.h; "
        "engine/input/b.cpp:1 includes engine/kit/c.h; "
        "engine/kit/c.h:1 includes engine/audio/a.h)"}},
      {"an include written beside its file counts where it lands",
       {{"engine/ui/rect.cpp", "#include \"rect.h\"\n#include \"../runtime/log.h\"\n"},
        {"engine/ui/rect.h", ""},
        {"engine/runtime/log.h", "#include \"engine/ui/rect.h\"\n"}},
       {},
       {"engine folders in a cycle: engine/runtime -> engine/ui -> engine/runtime "
        "(engine/runtime/log.h:1 includes engine/ui/rect.h; "
        "engine/ui/rect.cpp:2 includes engine/runtime/log.h)"}},
  };
  // EXPECT lets the remaining cases run after a failure, and the case's description says which
  // tree it was.
  for (const Case& c : cases) {
    EXPECT_EQ(layer_faults(c.files), c.layers) << c.what;
    EXPECT_EQ(engine_cycles(c.files), c.cycles) << c.what;
  }
}

// Cycles and reaches are separate rules: one include into another scene's folder is already a
// fault without any way back, while a cycle needs a closed ring.
TEST(IncludeRules, NamesGameAndSceneFolderCyclesAndSceneFoldersReachingIntoEachOther) {
  struct Case {
    const char* what;
    std::vector<SourceFile> files;
    Lines game_cycles;
    Lines scene_cycles;
    Lines scene_reaches;
  };
  // Targets such as game/garage/menu.h need not be in the list, since a path written from the top
  // already names its folder. Those written beside their file do: ../build/kit.h becomes
  // scenes/build/kit.h only because that file is listed, even with empty text. In the last case
  // traffic -> city -> gameplay gives two reaches but no ring. Between build and menu there is a
  // ring but one reach, as a scene may include build and build may not include a scene.
  const Case cases[] = {
      {"game folders one way, scenes built from build/, the scene list taking every scene",
       {{"game/city/player.cpp", "#include \"game/core/keys.h\"\n"},
        {"game/core/keys.h", ""},
        {"game/class_values.cpp", "#include \"game/city/player.cpp\"\n"},
        {"scenes/city/city.cpp", "#include \"scenes/build/hud.h\"\n#include \"hud_parts.h\"\n"},
        {"scenes/city/hud_parts.h", ""},
        {"scenes/build/hud.h", "#include \"scenes/build/shapes.h\"\n"},
        {"scenes/scene_list.cpp",
         "#include \"scenes/city/city.h\"\n#include \"scenes/splash.h\"\n"}},
       {},
       {},
       {}},
      {"two game folders including each other",
       {{"game/city/control.cpp", "#include \"game/garage/menu.h\"\n"},
        {"game/garage/menu.cpp", "\n#include \"game/city/control.h\"\n"}},
       {"game folders in a cycle: game/city -> game/garage -> game/city "
        "(game/city/control.cpp:1 includes game/garage/menu.h; "
        "game/garage/menu.cpp:2 includes game/city/control.h)"},
       {},
       {}},
      {"scene folders reaching into each other, and build/ reaching into a scene",
       {{"scenes/traffic/mode.cpp", "#include \"scenes/city/hud.h\"\n"},
        {"scenes/city/hud.h", "#include \"scenes/gameplay/dash.h\"\n"},
        {"scenes/gameplay/dash.h", ""},
        {"scenes/build/kit.cpp", "#include \"scenes/menu/lens.h\"\n"},
        {"scenes/menu/lens.h", "#include \"../build/kit.h\"\n"},
        {"scenes/build/kit.h", ""}},
       {},
       {"scenes folders in a cycle: scenes/build -> scenes/menu -> scenes/build "
        "(scenes/build/kit.cpp:1 includes scenes/menu/lens.h; "
        "scenes/menu/lens.h:1 includes scenes/build/kit.h)"},
       {"scenes/traffic/mode.cpp:1 includes scenes/city/hud.h: scenes/traffic includes only "
        "itself and scenes/build",
        "scenes/city/hud.h:1 includes scenes/gameplay/dash.h: scenes/city includes only itself "
        "and scenes/build",
        "scenes/build/kit.cpp:1 includes scenes/menu/lens.h: scenes/build includes no scene's "
        "folder"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folder_cycles(c.files, "game"), c.game_cycles) << c.what;
    // The same function serves both tops; includes that cross from scenes to game are dropped in
    // either call.
    EXPECT_EQ(folder_cycles(c.files, "scenes"), c.scene_cycles) << c.what;
    EXPECT_EQ(scene_folder_faults(c.files), c.scene_reaches) << c.what;
  }
}

// app -> scenes -> game -> engine; no folder of the engine, game or scenes leans on another
// that leans back; no scene folder reaches into another.
TEST(IncludeRules, TheTreeKeepsItsLayers) {
  // This test's own source is read too. The includes in its tables sit behind a quote or a brace,
  // so the pattern anchored to the line start does not take them for real ones.
  auto files = read_tree(FW_SOURCE_DIR, {"engine", "game", "scenes", "app", "tests", "bench"});
  // read_tree gives an empty list for a wrong root, and an empty list has no faults, so without
  // this floor the test would pass having checked nothing. It is an ASSERT because the checks
  // below mean nothing without the files.
  ASSERT_GT(files.size(), 100u) << "the source tree was not found at " FW_SOURCE_DIR;
  Lines layers = layer_faults(files);
  EXPECT_TRUE(layers.empty()) << "includes against the layers:\n" << joined(layers);
  Lines cycles = engine_cycles(files);
  EXPECT_TRUE(cycles.empty()) << "cycles between engine folders:\n" << joined(cycles);
  // The engine has been checked just above; app, tests and bench have no rule about cycles between
  // their folders.
  for (const char* top : {"game", "scenes"}) {
    Lines folders = folder_cycles(files, top);
    EXPECT_TRUE(folders.empty()) << "cycles between " << top << " folders:\n" << joined(folders);
  }
  Lines reaches = scene_folder_faults(files);
  EXPECT_TRUE(reaches.empty()) << "scene folders reaching into each other:\n" << joined(reaches);
}
