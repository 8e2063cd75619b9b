#pragma once
// A result that arrives in a later frame: a routine can wait on it with co_await WaitFor(op), and it
// calls its completion callback when it is marked complete. T is the concrete op class
// (class VoidAsyncOp : public BaseAsyncOp<VoidAsyncOp>).
//
// Ops are shared: Create and Failure hand out a shared pointer, which is what a routine waits on. The
// wait's keep-waiting test runs once per frame at the routine step, from the frame after the wait
// began, so a waiter resumes in the first routine step that finds the op complete: in the same frame
// when the op completes in a per-frame step, in the next frame when it completes later in the frame or
// was already complete when the wait began.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Routine.h"

namespace Brassfern::Utilities {

template <typename T>
class BaseAsyncOp : public CustomWait {
 public:
  // Receives the completed op.
  using Callback = std::function<void(T&)>;

  // A new, pending op holding aCallback (may be empty).
  static std::shared_ptr<T> Create(Callback aCallback) {
    auto lOp = std::make_shared<T>();
    lOp->callback = std::move(aCallback);
    return lOp;
  }
  // An op that is already complete with Success false; aCallback has run when this returns.
  static std::shared_ptr<T> Failure(Callback aCallback) {
    auto lOp = Create(std::move(aCallback));
    lOp->MarkComplete(false);
    return lOp;
  }

  bool IsComplete() const { return isComplete; }
  bool Success() const { return success; }

  // The wait goes on while the op is pending.
  bool KeepWaiting() const override { return !isComplete; }

  // Completes the op and calls the callback with it. A second call overwrites the success flag and
  // calls the callback again.
  virtual T& MarkComplete(bool aSuccess) {
    success = aSuccess;
    isComplete = true;
    T& lSelf = static_cast<T&>(*this);
    if (callback) {
      Callback lCallback = callback;  // the callback may replace itself
      lCallback(lSelf);
    }
    return lSelf;
  }

 protected:
  Callback callback;        // called by MarkComplete; may be empty
  bool isComplete = false;  // set by MarkComplete
  bool success = false;     // the flag given to MarkComplete
};

}  // namespace Brassfern::Utilities
