/*
 * Runs the game's data files through their readers, and checks the exact error text given when a
 * value is wrong. read_as_the_game_does chooses the path by file name: clip files go to the clip
 * parser, everything else to Layout::parse and then to the scene's own reader if scene_readers
 * lists one. message_of turns the DataError thrown along that path into text that can be compared.
 * The broken cases alter a parsed copy in memory, so the files on disk stay as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/clip_file.h"
#include "engine/render/texture_library.h"
#include "scenes/build/data_file.h"
#include "scenes/build/layout.h"
#include "scenes/build/palette.h"
#include "scenes/gameplay/district_layout.h"
#include "scenes/gameplay/level_layout.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"

using scenes::DataError;
using scenes::DistrictLayout;
using scenes::Layout;
using scenes::LevelLayouts;

namespace {

// What each scene reads from its files beyond the shared layout format. A new
// mission file needs no row here to be checked against the format; add one
// when its scene reads more.
const std::map<std::string, std::function<void(const Layout&)>>& scene_readers() {
  // Built on the first call and shared by later ones, so it does not depend on the order in which
  // globals of other source files are initialised.
  static const std::map<std::string, std::function<void(const Layout&)>> all = {
      {LevelLayouts::kFile, [](const Layout& l) { LevelLayouts::parse(l); }},
      {DistrictLayout::kFile,
       [](const Layout& l) {
         // Material names are checked in a second step, after parsing, because that needs a
         // palette. The texture library is a named local so that it outlives the palette built on
         // it.
         engine::TextureLibrary textures;
         DistrictLayout::parse(l).check_materials(scenes::Palette(textures));
       }},
      {scenes::TrafficCity::kFile,
       [](const Layout& l) {
         engine::TextureLibrary textures;
         scenes::TrafficCity::parse(l).check_materials(scenes::Palette(textures));
       }},
      {scenes::TrafficLayouts::kFile, [](const Layout& l) { scenes::TrafficLayouts::parse(l); }},
  };
  return all;
}

// Data files that are not layouts.
const std::set<std::string> kNotLayouts = {"links.json"};

// The length is compared first because the subtraction is unsigned: "links.json" has 10 characters
// against 11 in the ending, so 10 - 11 would wrap to a huge position and compare would throw. A
// name that is nothing but the ending does not count as a clip file.
bool is_clip_file(const std::string& file) {
  const std::string end = "_clips.json";
  return file.size() > end.size() && file.compare(file.size() - end.size(), end.size(), end) == 0;
}

// Errors are left to reach the caller. The shared format is checked before the scene's reader
// runs, so a fault in the format is reported first and the scene's own checks are not reached. A
// file with no entry in scene_readers passes on the format alone.
void read_as_the_game_does(const std::string& file, const std::string& text) {
  if (is_clip_file(file)) {
    engine::ClipFile::parse(text, file);  // animation clips, not a layout
    return;
  }
  Layout layout = Layout::parse(file, text);
  auto reader = scene_readers().find(file);
  if (reader != scene_readers().end()) reader->second(layout);
}

// Catches DataError only; an exception of another type passes through and fails the test that
// called it. The fixed text for a clean read matches no expected message, so data that is wrongly
// accepted shows up as a mismatch.
std::string message_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataError& e) {
    return e.what();
  }
  return "(read without an error)";
}

}  // namespace

TEST(DataFiles, EveryFileOfTheDataFolderReadsCleanly) {
  namespace fs = std::filesystem;
  int layouts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(scenes::data_file("")))) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json" || kNotLayouts.count(name)) continue;
    SCOPED_TRACE(name);
    // The read from disk is inside the check too, so a file that cannot be opened fails here under
    // its own name, and the loop goes on to the next.
    EXPECT_NO_THROW(read_as_the_game_does(name, scenes::read_data_file(name)));
    ++layouts;
  }
  // Guards against a wrong or nearly empty folder, where the loop would check little or nothing
  // and still pass. Clip files are counted here as well.
  EXPECT_GE(layouts, static_cast<int>(scene_readers().size()));
}

// Each case breaks one value of a real file (at a JSON pointer; no value
// removes it) and names the message the game gives for it.
TEST(DataFiles, BrokenDataNamesTheFileTheLevelTheFieldAndTheLimit) {
  struct Case {
    const char* file;
    // Positions in the pointer count from 0, while the messages number levels from 1:
    // /levels/0/reward is reported as "level 1". Other lists keep their index from 0, as in
    // boxes[0].
    const char* at;
    // Being JSON text, a string needs its own quotes inside the literal. The text "null" stores a
    // JSON null, reported as "is null", whereas nullptr takes the field away, reported as "is
    // missing".
    const char* value;  // JSON text; nullptr removes the value
    std::string says;
  };
  const char* levels = "gameplay_levels.json";
  const char* district = "freight_district.json";
  const char* city = "traffic_city.json";
  const char* traffic = "traffic_levels.json";
  // One entry more than the limit of 2000. It is a named string because the case below keeps only
  // a pointer to its characters, so it must live as long as the table.
  const std::string boxes_2001 = [] {
    std::string s = "[";
    for (int i = 0; i < 2001; ++i)
      s += std::string(i ? "," : "") +
           R"({"name": "b", "at": [0, 1, 0], "size": [1, 1, 1], "material": "wood"})";
    return s + "]";
  }();
  // Some messages quote untouched neighbours from the real files, such as the 18 and 7 in [18,0,7]
  // or the map corners at 520, so editing those values means editing the text here. The lamp row
  // case passes the spacing limit and fails on the count: from -500 to 500 at a spacing of 1 is
  // 1000 gaps, which makes 1001 lamps with both ends.
  for (const Case& c : std::vector<Case>{
           {levels, "/levels/0/reward", "10000000000",
            "gameplay_levels.json: level 1: reward: 10000000000 is past the largest, 1000000000"},
           {levels, "/levels/0/reward", "-5",
            "gameplay_levels.json: level 1: reward: -5 is below the smallest, 0"},
           {levels, "/levels/1/reward", "1.5",
            "gameplay_levels.json: level 2: reward: 1.5 is not a whole number"},
           {levels, "/levels/1/reward", R"("lots")",
            "gameplay_levels.json: level 2: reward: is text, not a whole number"},
           {levels, "/levels/2/spots/truck", nullptr,
            "gameplay_levels.json: level 3: spots.truck: is missing"},
           {levels, "/levels/9/reward", nullptr,
            "gameplay_levels.json: level 10: reward: is missing"},
           {levels, "/levels/0/spots/parking/at", "[900, 0]",
            "gameplay_levels.json: level 1: spots.parking.at: [900, 0] is outside the map "
            "([-520, -520] to [520, 520])"},
           {levels, "/levels/0/spots/parking/yaw", "720",
            "gameplay_levels.json: level 1: spots.parking.yaw: 720 is past the largest, 360"},
           {levels, "/levels/0/routes/delivery/1", "[1, 2, 3]",
            "gameplay_levels.json: level 1: routes.delivery[1]: a point is [x, z], found [1,2,3]"},
           {levels, "/levels/0/routes/delivery", "[]",
            "gameplay_levels.json: level 1: routes.delivery: is empty"},
           {levels, "/levels/0/shows/cargo", R"("piano")",
            "gameplay_levels.json: level 1: shows.cargo: no cargo is named \"piano\""},
           {levels, "/levels/0/rewrad", "5",
            "gameplay_levels.json: level 1: rewrad: is not a known field here (known: about, "
            "name, reward, shows, values, spots, routes, triggers, props)"},
           {levels, "/levels", "[]", "gameplay_levels.json: levels: is empty"},
           {levels, "/levels", "3", "gameplay_levels.json: levels: is a number, not a list"},
           {levels, "/map", nullptr, "gameplay_levels.json: map: is missing"},
           {levels, "/map/to", "[-600, 520]",
            "gameplay_levels.json: map: \"from\" is the south-west corner, \"to\" the "
            "north-east one"},
           {district, "/container_stacks/0/tiers", "3000000000",
            "freight_district.json: container_stacks[0].tiers: 3000000000 is past the largest, 6"},
           {district, "/container_stacks/0/rows", "100000",
            "freight_district.json: container_stacks[0].rows: 100000 is past the largest, 12"},
           {district, "/lamp_rows/0/every", "0.0001",
            "freight_district.json: lamp_rows[0].every: 0.0001 is below the smallest, 1"},
           {district, "/lamp_rows/0", R"({"from": [-500, 11], "to": [500, 11], "every": 1})",
            "freight_district.json: lamp_rows[0].every: puts 1001 things in the row, past the "
            "limit of 500"},
           {district, "/boxes", boxes_2001.c_str(),
            "freight_district.json: boxes: 2001 entries, past the limit of 2000"},
           {district, "/boxes/0/size/1", "0",
            "freight_district.json: boxes[0].size: a size is positive, found [18,0,7]"},
           {district, "/boxes/0/size/1", "5000",
            "freight_district.json: boxes[0].size[1]: 5000 is past the largest, 2000"},
           {district, "/boxes/0/solid", "1",
            "freight_district.json: boxes[0].solid: is a number, not true or false"},
           {district, "/roads/0/to", "[5, 7]",
            "freight_district.json: roads[0]: a road runs north-south or east-west"},
           {district, "/props/0/kind", R"("piano")",
            "freight_district.json: props[0].kind: the district places \"cone\", not \"piano\""},
           {district, "/buildings/2/roof", R"("chocolate")",
            "freight_district.json: buildings[2].roof: the palette has no material named "
            "\"chocolate\""},
           {district, "/tanks/0/radius", "null",
            "freight_district.json: tanks[0].radius: is null, not a number"},
           {city, "/roads/3/width", "0.5",
            "traffic_city.json: roads[3].width: 0.5 is below the smallest, 3"},
           {city, "/carts", R"([{"kind": "market", "at": [0, 0]}])",
            "traffic_city.json: carts: 1 entries, fewer than 8"},
           {city, "/carts/2/kind", R"("piano")",
            "traffic_city.json: carts[2].kind: no cart is a \"piano\""},
           {city, "/depot/doors", "5",
            "traffic_city.json: depot.doors: 5 is below the smallest, 6"},
           {city, "/buildings/4/material", R"("cheese")",
            "traffic_city.json: buildings[4].material: the palette has no material named "
            "\"cheese\""},
           {city, "/routes/rail", nullptr, "traffic_city.json: routes.rail: is missing"},
           {traffic, "/levels/9/values/cars", "101",
            "traffic_levels.json: level 10: values.cars: 101 is past the largest, 100"},
           {traffic, "/levels/2/routes/traffic_1", "[[0, 0], [10, 0]]",
            "traffic_levels.json: level 3: routes.traffic_1: a traffic lane is a closed loop: 3 "
            "points or more"},
           {traffic, "/levels/0/props/0/kind", R"("cone")",
            "traffic_levels.json: level 1: props[0].kind: the traffic mode places "
            "\"vehicle_barrier\", not \"cone\""},
           {traffic, "/levels/3/spots/finish", nullptr,
            "traffic_levels.json: level 4: spots.finish: is missing"},
       }) {
    SCOPED_TRACE(std::string(c.file) + " " + c.at);
    // Parsed afresh for each case, so one break cannot carry over into the next.
    nlohmann::json doc = nlohmann::json::parse(scenes::read_data_file(c.file));
    nlohmann::json::json_pointer at(c.at);
    // Assigning through the pointer also creates a member that is not there, which is how the
    // misspelt "rewrad" gets in. Removal erases by key from the parent, which works on objects
    // only, so a nullptr case must not point at a list element.
    if (c.value)
      doc[at] = nlohmann::json::parse(c.value);
    else
      doc[at.parent_pointer()].erase(at.back());
    // The altered document is turned back into text so that it takes the same path as a file's
    // contents. The whole message is compared, so a change of wording in a reader has to be made
    // here too.
    EXPECT_EQ(message_of([&] { read_as_the_game_does(c.file, doc.dump()); }), c.says);
  }
}

TEST(DataFiles, AFileThatIsNotReadableJsonOrNotAFileSaysSo) {
  struct Case {
    std::string text;
    // Only the start of the message, up to where the JSON parser's own details may follow. 1e400
    // is well-formed JSON but too large for a double, so it is reported as an overflow and not as
    // a parse error.
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {R"({"map": {"from": [-10, -10], "to": [10, 1e400]}})",
            "x.json: not readable JSON: number overflow parsing '1e400'"},
           {R"({"map": {"from": [-10, -10], "to": [10, 10]}, "levels": [{"name": "a", )",
            "x.json: not readable JSON: parse error"},
           {"[1, 2]", "x.json: the file holds no JSON object"},
           {"", "x.json: not readable JSON: parse error"},
       }) {
    SCOPED_TRACE(c.text);
    std::string said = message_of([&] { Layout::parse("x.json", c.text); });
    // Cuts the message to the expected length before comparing; a shorter message is kept whole
    // and so fails.
    EXPECT_EQ(said.substr(0, c.says.size()), c.says);
  }
  EXPECT_EQ(message_of([] { scenes::read_data_file("no_such_file.json"); }),
            "no_such_file.json: cannot read " + scenes::data_file("no_such_file.json") +
                ": No such file or directory");
  // The dot names the data folder itself, which exists, so this needs a different message from the
  // missing file above.
  EXPECT_EQ(message_of([] { scenes::read_data_file("."); }),
            ".: cannot read " + scenes::data_file(".") + ": a folder, not a regular file");
}

TEST(DataFiles, ALevelsOwnNumbersAndNamesAreCheckedWhereTheSceneReadsThem) {
  // Parsing succeeds although cars is 400 and there is no finish spot. The limits of a value and
  // the need for a spot are known only to the code that asks for them, so those errors come from
  // the calls on the record below.
  Layout l = Layout::parse("m.json", R"({
    "map": {"from": [-100, -100], "to": [100, 100]},
    "levels": [{"name": "Fares", "reward": 250, "shows": {"title": "Rush hour"},
                "values": {"time_limit": 90, "cars": 400},
                "spots": {"start": {"at": [1, 2]}},
                "routes": {"bus": [[0, 0], [0, 50], [40, 50]]},
                "triggers": [{"tag": "Stop", "at": [0, 50], "size": [6, 3, 4], "yaw": 90,
                              "carries": ["Passenger", "Arrow"]}],
                "props": [{"kind": "cone", "at": [3, 3]}]}]})");
  // Stops the test on a wrong count, since indexing an empty list on the next line would be
  // undefined behaviour. The trigger count below is asserted for the same reason.
  ASSERT_EQ(l.levels.size(), 1u);
  const scenes::LevelRecord& r = l.levels[0];
  EXPECT_EQ(r.reward, 250);
  EXPECT_EQ(r.shown("title"), "Rush hour");
  EXPECT_EQ(r.spot("start").at, glm::vec2(1, 2));
  EXPECT_EQ(r.route("bus").size(), 3u);
  ASSERT_EQ(r.triggers.size(), 1u);
  EXPECT_EQ(r.triggers[0].carries, (std::vector<std::string>{"Passenger", "Arrow"}));
  EXPECT_EQ(r.props[0].kind, "cone");
  // The caller supplies the range: 90 lies within 10 to 600 and is returned, while 400 is refused
  // next against a largest of 50. The message still names the file and level, so the record must
  // carry them from the parse.
  EXPECT_EQ(r.value("time_limit", 10, 600), 90);
  EXPECT_EQ(message_of([&] { r.value("cars", 0, 50); }),
            "m.json: level 1: values.cars: 400 is past the largest, 50");
  EXPECT_EQ(message_of([&] { r.spot("finish"); }), "m.json: level 1: spots.finish: is missing");
  // The level has no "lives" value, so the fallback 3 comes back where value() and spot() would
  // report an error.
  EXPECT_EQ(r.value_or("lives", 3, 1, 9), 3);
}
