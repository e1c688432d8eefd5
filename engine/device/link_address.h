#pragma once
#include <string>

namespace engine {

// Checks an address before it goes to the system browser: only http and https
// web addresses with a host, nothing that could be a local file, a script or
// another program's scheme.
class LinkAddress {
 public:
  // Empty when fine, else why not.
  static std::string problem(const std::string& url);
  // The address made safe for one log line: control characters shown as '?',
  // cut to a readable length.
  static std::string printable(const std::string& url);
};

}  // namespace engine
