#pragma once
// An asynchronous result that carries only its success flag (player-data save, load and cloud save).
#include "framework/BaseAsyncOp.h"

namespace Brassfern::Utilities {

class VoidAsyncOp : public BaseAsyncOp<VoidAsyncOp> {
 public:
  VoidAsyncOp() = default;
};

}  // namespace Brassfern::Utilities
