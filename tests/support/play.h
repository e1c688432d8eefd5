#pragma once
#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/save_reader.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// One player's save in a fresh folder, played by the real game with scripts.
class Play {
 public:
  TempDir dir;
  std::string save = dir.file("save.db");

  // Whatever a test did, the save it leaves passes SQLite's integrity check.
  ~Play();

  // Runs the headless game on the save with this script.
  GameRun run(const std::string& script, const std::vector<std::string>& extra = {},
              const std::function<void()>& in_child = {});
  // The same for a run that must end well: what it printed.
  std::string play(const std::string& script);
  // The arguments of such a run, for starting it some other way.
  std::vector<std::string> args(const std::string& script,
                                const std::vector<std::string>& extra = {});
  // `fifthwheel save set KEY KIND VALUE` on the save; false if it failed.
  bool set(const std::string& key, const std::string& kind, const std::string& value);
  SaveReader read() const { return SaveReader(save); }

 private:
  int scripts_ = 0;
};

// The lines of some output that contain a piece of text.
int lines_with(const std::string& text, const std::string& piece);
int line_count(const std::string& text);

}  // namespace testing_support
