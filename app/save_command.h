#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `fifthwheel save list | get KEY | set KEY int|float|string VALUE`: inspects
// and edits a save file, for players recovering a save and for testing.
// args are the words after "save". Returns the exit status: 0 done, 1 the key
// is missing or the save could not be read or written, 2 bad arguments or a
// save path that is not a file. list and get never write anything.
int run_save_command(const std::vector<std::string>& args, const std::string& save_path);
int run_save_command(const std::vector<std::string>& args, const std::string& save_path,
                     std::ostream& out, std::ostream& err);

}  // namespace app
