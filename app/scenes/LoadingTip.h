#pragma once
// What the loading screen asks of its tip line: pick a new tip and show it.
class LoadingTip {
 public:
  virtual ~LoadingTip() = default;
  virtual void ShowNewTip() = 0;
};
