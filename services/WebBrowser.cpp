/*
 * Records each address in one static list before passing it to Application::OpenURL; Opened
 * returns a live reference to that list.
 */
#include "services/WebBrowser.h"

#include "engine/Engine.h"

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> sOpened;
  return sOpened;
}
}  // namespace

void WebBrowser::Open(const std::string& aUrl) {
  List().push_back(aUrl);
  Application::OpenURL(aUrl);
}
const std::vector<std::string>& WebBrowser::Opened() { return List(); }
void WebBrowser::Reset() { List().clear(); }
