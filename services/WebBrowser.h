#pragma once
// "Open a web address" in the system browser: the terminal front end prints the address.
#include <string>
#include <vector>

class WebBrowser {
 public:
  static void Open(const std::string& aUrl);
  // Every address opened since the last Reset, oldest first (for tests).
  static const std::vector<std::string>& Opened();
  static void Reset();
};
