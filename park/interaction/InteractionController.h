#pragma once
// The park's tap dispatcher, on the main camera: when the primary pointer goes down it finds the
// interactable under it (2D colliders first, then 3D, the first two hits of each, nearest first, length
// 1000), then feeds it the press, every held frame and the release (with whether the pointer is still
// over it), and publishes the same three moments. One per scene; ActiveConfig is its touch
// configuration, or the defaults without one.
//
// Disabling the controller during a press ends the press with OnInteractionEnd (false) and no end event.
// A press whose release was not seen (pointer already up) ends in the next frame as a release does.
// A press that goes down in the frame the controller is switched on (the park's menu has just become
// the current one again) is not taken: it was meant for what was on top.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"

class GameObject;
class IInteractable3D;

class InteractionController : public Brassfern::Utilities::Singleton<InteractionController> {
  JR_COMPONENT(InteractionController)
 public:
  struct TouchConfig {
    float tapTimeout = 0.2f;         // seconds after which a press is no longer a tap
    float longPressDuration = 1.0f;  // seconds after which a press is a long press
    float velocityCutoff = 128.0f;   // screen pixels per second above which a press is aborted
  };
  using IInteractable3DEvent = Event<IInteractable3D*>;

  static const TouchConfig defaultConfig;  // the defaults above
  static const TouchConfig& ActiveConfig();

  InteractionController() = default;

  // Scene data.
  int layerMask = ~0;  // physics layers the casts take
  TouchConfig config;

  IInteractable3DEvent& OnInteractionStart() { return onInteractionStart; }
  IInteractable3DEvent& OnInteractionUpdate() { return onInteractionUpdate; }
  IInteractable3DEvent& OnInteractionEnd() { return onInteractionEnd; }

  // The interactable being pressed, or null.
  IInteractable3D* Current() const;
  bool RaycastForInteractable(IInteractable3D*& aInteractable) const;
  static bool TryGetValidInteractable(GameObject& aObject, IInteractable3D*& aInteractable);
  void StartInteraction();
  void UpdateInteraction();
  void EndInteraction();
  // Ends the current interaction as EndInteraction does; nothing when there is none.
  void ForceEndInteraction();

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetCurrent(IInteractable3D* aInteractable);

  Handle<Component> current;
  uint64_t enabledFrame = ~uint64_t{0};  // the frame of the last switch-on: a press going down then is not taken
  IInteractable3DEvent onInteractionStart;
  IInteractable3DEvent onInteractionUpdate;
  IInteractable3DEvent onInteractionEnd;
};
