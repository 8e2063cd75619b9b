#pragma once
// Always jumps to jumpTo (a negative value goes on with the next event).
#include "framework/reelkit/ReelkitBranch.h"

namespace Brassfern::Reelkit {

class Jump : public ReelkitBranch {
  REELKIT_EVENT(Jump)
 public:
  BranchTo jumpTo;

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitBranch::ReadFields(aReader);
    aReader.Field("jumpTo", jumpTo);
  }
  const BranchTo* Evaluate() override { return &jumpTo; }
  std::vector<const BranchTo*> Targets() const override { return {&jumpTo}; }
};

}  // namespace Brassfern::Reelkit
