#pragma once
// Work that a stand-in SDK answers "on a later frame": it runs in the early step of the first engine
// frame after the call, in the order posted (work posted while that step runs waits for the frame
// after). Without a running engine the work runs at once. Work belongs to the engine it was posted on
// and goes with it.
#include <functional>

namespace services_detail {
void RunNextFrame(std::function<void()> aWork);
}  // namespace services_detail
