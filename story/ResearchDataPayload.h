#pragma once
// A building's research as of now: the saved rate, value and time stamp turned into the current
// research points, recomputed from the server clock on every read. A day of points (86400) completes it.
#include <cstdint>

#include "engine/DateTime.h"

class ResearchDataPayload {
 public:
  static constexpr int kTarget = 86400;  // research points of a finished research

  ResearchDataPayload(int aRate, int aValue, DateTime aTimestamp)
      : lastSavedTimestamp(aTimestamp), lastSavedRate(aRate), lastSavedValue(aValue) {}

  int CurrentTarget() const { return kTarget; }
  // The saved value plus rate x whole seconds since the stamp; a stamp in the future counts as no time
  // passed; an overflow logs one line and reads as the largest value.
  int CurrentValue() const;
  float NormalizedCurrentValue() const;
  bool IsResearchComplete() const { return CurrentValue() > kTarget - 1; }
  bool IsResearchInProgress() const { return CurrentValue() <= kTarget - 1 && lastSavedRate > 0; }

  DateTime lastSavedTimestamp;
  int lastSavedRate = 0;
  int lastSavedValue = 0;
};
