#pragma once
// The UI input step: pointer input reaches UI elements.
//
// The event system is the frame's UI event step (step 1, right after input is sampled and before the
// early hooks; see Engine.h), installed on the current engine by the first canvas or graphic to wake (or
// by EventSystem::Install). So an object a click handler makes starts in the click's own frame: its
// Start, Update and LateUpdate run in that frame, and its Update still sees the tap.
// Each frame it
//   1. fits screen-space root canvases to the screen;
//   2. lays out every active layout group (so children are placed by the next frame's steps);
//   3. turns every touch (the primary mouse button is finger 0) into pointer events:
//      a touch that begins sends PointerDown to the nearest handler at or above the element hit;
//      a touch that moves sends BeginDrag once, then Drag, to the nearest drag handler above the
//      element pressed; a touch that ends sends PointerUp to the element pressed, EndDrag if it was
//      dragged, and PointerClick to the click handler pressed when the touch ends over it (or a
//      descendant of it) without having been dragged further than the drag threshold;
//      PointerEnter and PointerExit follow the element under the mouse pointer.
// Hits: the raycast-target graphics that are drawn, whose canvas groups let raycasts through and whose
// rectangle contains the point; the top one wins (higher canvas sorting order, then later in the
// hierarchy). A handler is a component implementing one of the handler interfaces below, enabled on an
// active object.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GameObject;
class Graphic;

struct PointerEventData {
  int pointerId = 0;            // the finger id (the mouse is 0)
  Vector2 position{0, 0};       // screen pixels
  Vector2 delta{0, 0};          // since the last event
  Vector2 pressPosition{0, 0};  // where the touch began
  bool dragging = false;
  Handle<GameObject> pointerEnter;  // the element hit now
  Handle<GameObject> pointerPress;  // the element that took the press
  Handle<GameObject> pointerDrag;   // the element that takes the drag
  bool used = false;                // a handler may mark the event used
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& aData) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& aData) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& aData) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& aData) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& aData) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& aData) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& aData) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& aData) = 0; };

class EventSystem {
 public:
  // Screen pixels a touch must move before it counts as a drag rather than a tap.
  static constexpr float kDragThreshold = 10.0f;

  // Installs the UI input step on the current engine (once; later calls do nothing).
  static void Install();
  // Whether the pointer (aPointerId: a finger id; -1 the mouse) is over a UI element that takes hits.
  static bool IsPointerOverGameObject(int aPointerId = -1);
  // The top UI element under a screen point, or null.
  static GameObject* RaycastTop(const Vector2& aScreenPoint);
  // Every UI element under a screen point, top first.
  static std::vector<GameObject*> RaycastAll(const Vector2& aScreenPoint);
  // The object at or above aObject whose component implements T (enabled, active), or null.
  template <typename T>
  static GameObject* GetEventHandler(GameObject* aObject);
  // Whether the current frame's pointer input was taken by the UI (a press began on a UI element).
  static bool IsPointerTaken(int aPointerId = 0);
  // Lays out the UI now (what the frame hook does first).
  static void UpdateLayout();
  // The element the event system would send aPointerId's next events to (or null).
  static GameObject* PressedObject(int aPointerId = 0);
};

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Scene-bound pointer callbacks: entries of an event kind and its listeners, called when the element
// (or an element below it) gets that pointer event. It takes the events of every kind for its object.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  JR_COMPONENT(EventTrigger)
 public:
  EventTrigger() = default;

  struct Entry {
    EventTriggerType eventID;
    Event<PointerEventData&> callback;
  };
  std::vector<Entry> triggers;
  // The entry of a kind (made when missing).
  Event<PointerEventData&>& On(EventTriggerType aType);

  void OnPointerDown(PointerEventData& aData) override { Fire(EventTriggerType::PointerDown, aData); }
  void OnPointerUp(PointerEventData& aData) override { Fire(EventTriggerType::PointerUp, aData); }
  void OnPointerClick(PointerEventData& aData) override { Fire(EventTriggerType::PointerClick, aData); }
  void OnPointerEnter(PointerEventData& aData) override { Fire(EventTriggerType::PointerEnter, aData); }
  void OnPointerExit(PointerEventData& aData) override { Fire(EventTriggerType::PointerExit, aData); }
  void OnBeginDrag(PointerEventData& aData) override { Fire(EventTriggerType::BeginDrag, aData); }
  void OnDrag(PointerEventData& aData) override { Fire(EventTriggerType::Drag, aData); }
  void OnEndDrag(PointerEventData& aData) override { Fire(EventTriggerType::EndDrag, aData); }

 private:
  void Fire(EventTriggerType aType, PointerEventData& aData);
};

template <typename T>
GameObject* EventSystem::GetEventHandler(GameObject* aObject) {
  for (GameObject* lObj = aObject; lObj;) {
    if (lObj->ActiveInHierarchy())
      for (const auto& lC : lObj->Components())
        if (dynamic_cast<T*>(lC.get()) && lC->IsEnabled()) return lObj;
    Transform* lParent = lObj->GetTransform().GetParent();
    lObj = lParent ? &lParent->GetGameObject() : nullptr;
  }
  return nullptr;
}
