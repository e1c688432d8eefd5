/*
 * Feeds clip descriptions to the JSON reader and checks the clips it builds or the message it
 * fails with. Parsing takes the text, a file name used for messages, and the names of the parts
 * that clips may move. One test reads a valid file and looks up a clip by name; the others expect
 * a Fault whose text leads an author to the mistake.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/anim/clip_file.h"
#include "engine/runtime/fault.h"

using engine::ClipFile;

TEST(ClipFile, ReadsClipsWithEulerAndQuaternionKeys) {
  // Covers both rotation forms, told apart by length: three numbers are angles in degrees and four
  // are a quaternion. The empty target is accepted although the list of parts names just Arm.
  auto clips = ClipFile::parse(R"({"clips": [
      {"name": "up", "length": 1.5,
       "tracks": [{"target": "Arm", "rotation": [[0, [0, 0, 0]], [1.5, [0, 0, 80]]]},
                  {"target": "", "position": [[0, [0, 1, 0]]], "scale": [[0, [1, 2, 1]]]}]},
      {"name": "idle", "length": 2, "loop": true,
       "tracks": [{"target": "Arm", "rotation": [[0, [1, 0, 0, 0]]]}]}]})",
                               "props.json", {"Arm"});
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name(), "up");
  EXPECT_FALSE(clips[0]->loop());
  EXPECT_TRUE(clips[1]->loop());
  ASSERT_EQ(clips[0]->tracks().size(), 2u);
  EXPECT_EQ(clips[0]->tracks()[0].rotation.size(), 2u);
  EXPECT_EQ(clips[0]->tracks()[1].scale[0].value, glm::vec3(1, 2, 1));
  // Compares pointers: the lookup returns the parsed clip itself, not a copy.
  EXPECT_EQ(ClipFile::find(clips, "idle", "props.json"), clips[1]);
  EXPECT_THROW(ClipFile::find(clips, "down", "props.json"), engine::Fault);
}

TEST(ClipFile, MalformedFilesAreRejectedNamingFileClipAndKey) {
  struct Case {
    const char* what;
    const char* text;
    // Matched as a part of the fault's text, so a case may leave out the prefix, as the rotation
    // size case does.
    const char* message;
  };
  // Messages count keys from 0, so rotation key 2 is the third. A clip is called by its name once
  // that is known, and by its index for an unknown field. The two large numbers fail at different
  // stages: 1e30 is readable JSON but out of range for a key, while 1e400 does not fit a double
  // and the whole text is refused as unreadable.
  const Case cases[] = {
      {"not JSON", "{\"clips\": [", "gate.json: not readable JSON"},
      {"no clips", "{}", "gate.json: the file: missing 'clips'"},
      {"unknown field",
       R"({"clips": [{"name": "open", "length": 1, "tracks": [], "loops": true}]})",
       "gate.json: clip 0: unknown field 'loops'"},
      {"missing length", R"({"clips": [{"name": "open", "tracks": []}]})",
       "gate.json: clip 'open': missing 'length'"},
      {"bad length", R"({"clips": [{"name": "open", "length": -1, "tracks": []}]})",
       "gate.json: clip 'open': length -1 is not a positive number"},
      {"twice", R"({"clips": [{"name": "a", "length": 1, "tracks": []},
                              {"name": "a", "length": 1, "tracks": []}]})",
       "gate.json: clip 'a' appears twice"},
      {"unknown target",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Dor", "rotation": [[0, [0, 0, 0]]]}]}]})",
       "gate.json: clip 'open', target 'Dor': no such part to move"},
      {"times not increasing",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Door",
                                  "rotation": [[0, [0, 0, 0]], [0.6, [0, 40, 0]], [0.6, [0, 90, 0]]]}]}]})",
       "gate.json: clip 'open', target 'Door', rotation key 2: time 0.6 does not come after 0.6"},
      {"huge number",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Door", "position": [[0, [0, 1e30, 0]]]}]}]})",
       "gate.json: clip 'open', target 'Door', position key 0: value is out of range"},
      {"number overflow", R"({"clips": [{"name": "open", "length": 1e400, "tracks": []}]})",
       "gate.json: not readable JSON"},
      {"key shape",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Door", "scale": [[0, 1, 1, 1]]}]}]})",
       "gate.json: clip 'open', target 'Door', scale key 0: a key is [time, value]"},
      {"rotation size",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Door", "rotation": [[0, [0, 1]]]}]}]})",
       "rotation key 0: value needs 3 angles or a quaternion of 4 numbers"},
      {"time is text",
       R"({"clips": [{"name": "open", "length": 1,
                      "tracks": [{"target": "Door", "position": [["0", [0, 0, 0]]]}]}]})",
       "gate.json: clip 'open', target 'Door', position key 0: time is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Door is the one part allowed, which is why the target Dor is refused. No file is opened;
      // gate.json is just the name expected in the messages.
      ClipFile::parse(c.text, "gate.json", {"Door"});
      // Reached when nothing was thrown. Without it, a reader that accepted the bad text would
      // pass the test unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const engine::Fault& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ClipFile, MissingFileIsAFaultNamingIt) {
  try {
    // The path must appear in the message, since the caller has no other hint as to which file
    // failed.
    ClipFile::read("/nonexistent/clips.json");
    ADD_FAILURE() << "read a file that is not there";
  } catch (const engine::Fault& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/clips.json"), std::string::npos);
  }
}
