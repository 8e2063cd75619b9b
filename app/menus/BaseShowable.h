#pragma once
// The base of every screen panel (menus, popups, a scene's heads-up display): one main canvas and
// optional child canvases, shown and hidden through a few virtual operations.
#include <limits>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class BaseShowable : public Component {
 public:
  // Listeners receive the panel that was shown or hidden (or, for a menu change, the new current, which may be null).
  using ShowableEvent = Event<BaseShowable*>;

  // Scene data.
  Handle<Canvas> canvas;                      // main canvas; its enabled flag is CanvasEnabled
  std::vector<Handle<Canvas>> childCanvases;  // switched with the main canvas; empty entries skipped
  bool showOnCreate = false;                  // show the panel when it is created
  bool hideWhenBelowOther = true;             // hide while another menu is pushed over it
  bool showHideMessagedEnabled = false;       // send "OnShowableShow" / "OnShowableHide"
  bool disableAndroidBackButton = false;      // back key off while shown
  bool destroyOnClose = false;                // MenuManager::CloseMenu() destroys the object after the pop
  ShowableEvent onShow;                       // raised by Show
  ShowableEvent onHide;                       // raised by Hide
  // Seconds of the game clock of the last show and hide events; the largest float until then.
  float LastShowTime = std::numeric_limits<float>::max();
  float LastHideTime = std::numeric_limits<float>::max();

  virtual bool IsShowing() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // All canvases off, no event.
  virtual void InstantHide();
  // Hide when showing, else Show.
  void ToggleShow();

  bool CanvasEnabled() const;
  void SetCanvasEnabled(bool aEnabled);
  bool HideWhenBelowOther() const { return hideWhenBelowOther; }
  ShowableEvent& OnShow() { return onShow; }
  ShowableEvent& OnHide() { return onHide; }
  bool DestroyOnClose() const { return destroyOnClose; }
  void SetDestroyOnClose(bool aValue) { destroyOnClose = aValue; }

 protected:
  BaseShowable() = default;
  BaseShowable(const BaseShowable&) = default;
  // Creation step: listens to its own show and hide events, then shows or switches off.
  void Awake() override;
  // Destruction step: stops listening.
  void OnDestroy() override;

 private:
  void HandleShow(BaseShowable* aShowable);
  void HandleHide(BaseShowable* aShowable);
  uint64_t mShowListener = 0;
  uint64_t mHideListener = 0;
};
