#pragma once
// A panel that is shown exactly while its canvas is on.
#include "app/menus/BaseShowable.h"

class SimpleShowable : public BaseShowable {
  JR_COMPONENT(SimpleShowable)
 public:
  SimpleShowable() = default;
  bool IsShowing() const override { return CanvasEnabled(); }
  // Canvases on, then onShow.
  void Show() override;
  // Canvases off, then onHide.
  void Hide() override;
};
