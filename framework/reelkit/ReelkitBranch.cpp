/*
 * Defines the shared no-jump record and reads a jump target from JSON, where value is required and
 * label and branchGuid are optional.
 */
#include "framework/reelkit/ReelkitBranch.h"

namespace Brassfern::Reelkit {

namespace {
const ReelkitBranch::BranchTo kNoBranch(-1, "Null");
}

const ReelkitBranch::BranchTo* const ReelkitBranch::noBranch = &kNoBranch;

bool ReadReelkitValue(const OrderedJson& aJson, ReelkitBranch::BranchTo& aValue, std::string& aWhat) {
  // Set before the first check, so each failure reports the whole shape; the members' own
  // descriptions go to lIgnored.
  aWhat = "a jump target {\"value\", \"label\", \"branchGuid\"}";
  if (!aJson.is_object()) return false;
  std::string lIgnored;
  auto lValue = aJson.find("value");
  if (lValue == aJson.end() || !ReadReelkitValue(*lValue, aValue.value, lIgnored)) return false;
  // A failure from here on leaves the value already written in aValue.
  if (auto lIt = aJson.find("label"); lIt != aJson.end() && !ReadReelkitValue(*lIt, aValue.label, lIgnored))
    return false;
  if (auto lIt = aJson.find("branchGuid");
      lIt != aJson.end() && !ReadReelkitValue(*lIt, aValue.branchGuid, lIgnored))
    return false;
  return true;
}

}  // namespace Brassfern::Reelkit
