#pragma once
// A branch: moves the script. Evaluate runs when the runner reaches it; a target whose value is 0 or
// more is the index of the next event (an index at or past the end finishes the script); none, or a
// negative value, goes on with the following event.
#include <memory>
#include <string>

#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitBranch : public ReelkitEvent {
 public:
  // A jump target; the JSON form is {"value", "label", "branchGuid"}.
  struct BranchTo {
    int32_t value = -1;      // index of the next event in the script; negative: no jump
    std::string label;       // the target's label as authored
    std::string branchGuid;  // identity of the authored link

    BranchTo() = default;
    BranchTo(int32_t aValue, std::string aLabel) : value(aValue), label(std::move(aLabel)) {}
    const std::string& GetGuid() const { return branchGuid; }
  };

  // The shared "no jump" record: value -1, label "Null", no guid.
  static const BranchTo* const noBranch;

  ReelkitBranch() : ReelkitEvent(EventType::Branch) {}
  virtual const BranchTo* Evaluate() { return noBranch; }
  // The jump targets this branch can give, for the script loader's range check.
  virtual std::vector<const BranchTo*> Targets() const { return {}; }
};

bool ReadReelkitValue(const OrderedJson& aJson, ReelkitBranch::BranchTo& aValue, std::string& aWhat);

}  // namespace Brassfern::Reelkit
