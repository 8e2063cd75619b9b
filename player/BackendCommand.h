#pragma once
// The command "backend": with the development option, it scripts the backend client's failures.
//   backend fail OPERATION|any CODE [TIMES]   the next calls of OPERATION answer the error CODE
//   backend silence OPERATION|any [TIMES]     the next calls never answer
//   backend network off|on                    every call answers 1123 ServiceUnavailable while off
//   backend clear                             no scripted failure any more
//   backend                                   which transport the client uses and what is pending
#include <string>
#include <vector>

class Engine;

namespace BackendCommand {
// What the command printed (Done) or the one-line error (Failed).
struct Result {
  bool ok = true;
  std::string text;
};
Result Run(Engine& aEngine, const std::vector<std::string>& aWords);
}  // namespace BackendCommand
