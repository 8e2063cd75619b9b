/*
 * Holds posted work in a queue that lives in the engine's extension slot and empties it from an
 * early frame hook.
 */
#include "services/detail/NextFrame.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace services_detail {
namespace {
class NextFrameQueue {
 public:
  explicit NextFrameQueue(Engine& aEngine) {
    aEngine.AddFrameHook(FrameHook::Early, [this] { Run(); });
  }
  void Post(std::function<void()> aWork) { mWork.push_back(std::move(aWork)); }

 private:
  void Run() {
    std::vector<std::function<void()>> lDue;
    // Work may post more work while it runs; the swap keeps that from changing the vector being
    // walked.
    lDue.swap(mWork);
    for (auto& lWork : lDue) lWork();
  }
  std::vector<std::function<void()>> mWork;
};
}  // namespace

void RunNextFrame(std::function<void()> aWork) {
  // Calling an empty std::function throws, so it is dropped before it is queued.
  if (!aWork) return;
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) {
    aWork();
    return;
  }
  lEngine->Extension<NextFrameQueue>().Post(std::move(aWork));
}
}  // namespace services_detail
