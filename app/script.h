#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a play script (see README, "Scripted play").
struct ScriptCommand {
  enum Kind {
    kWait,        // wait SECONDS
    kWaitScene,   // wait-scene NAME [TIMEOUT]
    kTap,         // tap NAME
    kPress,       // press KEY          (down for one frame)
    kHold,        // hold KEY
    kRelease,     // release KEY
    kDrag,        // drag X1 Y1 X2 Y2 [SECONDS]   (reference-canvas pixels)
    kDriveTo,     // drive-to NAME [TIMEOUT]
    kPrintKey,    // print-key KEY int|float|string
    kPrintShown,  // print-shown NAME
    kPrintLabel,  // print-label NAME
    kScreenshot,  // screenshot FILE
    kType,        // type TEXT          (typed as one piece of text)
    kWaitSaved,   // wait-saved
  };
  Kind kind;
  int line = 0;
  std::string name;             // entity, scene, key name or file
  std::string type;             // print-key's value type
  std::vector<double> numbers;  // seconds, timeout, coordinates
};

// Parses a script; on a malformed line returns nullopt and sets *error to
// "LINE: what is wrong".
std::optional<std::vector<ScriptCommand>> parse_script(const std::string& text, std::string* error);

}  // namespace app
