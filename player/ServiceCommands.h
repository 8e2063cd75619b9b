#pragma once
// The commands that script the stand-in services' answers; each acts only with the development option.
//   ads next rewarded|unrewarded|fail|hide [TIMES]   how the next videos end
//   ads unavailable PLACEMENT_ID                     the placement has no video to show
//   ads offerwall COINS                              the offer wall's next coin delta
//   store next buy|cancel|fail|defer|interrupt [TIMES]  how the next purchases end
//   store approve                                    the deferred purchase is paid
#include <string>
#include <vector>

namespace ServiceCommands {
struct Result {
  bool ok = true;
  std::string text;
};
Result Ads(const std::vector<std::string>& aWords);
Result Store(const std::vector<std::string>& aWords);
}  // namespace ServiceCommands
