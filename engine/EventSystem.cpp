/*
 * Turns touches and mouse movement into calls on the handler interfaces of UI elements. A frame
 * hook updates the layout, feeds each touch through press, drag and release, then handles mouse
 * hover. A press hit-tests the screen, and the handlers it finds are kept per finger until
 * release, so drag and release go to the elements of the press rather than to whatever lies under
 * the finger later. This state is an engine extension, reached through the current engine, and it
 * holds objects by handle because they may be destroyed between steps.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/UIGraphic.h"

namespace {
struct PointerState {
  PointerEventData data;
  Handle<GameObject> pressHit;      // the element hit when the touch began
  Handle<GameObject> clickHandler;  // the click handler above it
  bool eligibleForClick = true;
};

struct UIInput {
  // The hook captures this, which stays valid because the engine keeps the extension at a fixed
  // address until its own end.
  explicit UIInput(Engine& aEngine) { aEngine.AddFrameHook(FrameHook::UiEvents, [this] { Step(); }); }
  void Step();
  void ProcessTouch(const Touch& aTouch);
  void ProcessHover();

  std::map<int, PointerState> pointers;
  // An entry outlives the release and changes only at that finger's next press, so an Update in
  // the frame of the release can still ask.
  std::map<int, bool> taken;  // per finger: the press that is down began on the UI
  Handle<GameObject> hovered;
  Vector2 lastMouse{-1, -1};
};

UIInput& State() { return Engine::Current().Extension<UIInput>(); }

// Calls aCall on every enabled component of aObject implementing T.
template <typename T, typename F>
void Execute(GameObject* aObject, F&& aCall) {
  if (!aObject || !aObject->ActiveInHierarchy()) return;
  // Handles are gathered before any call, since a handler may add, disable or destroy components;
  // each target is checked again just before its turn.
  std::vector<Handle<Component>> lTargets;
  for (const auto& lC : aObject->Components())
    if (dynamic_cast<T*>(lC.get()) && lC->IsEnabled()) lTargets.emplace_back(lC.get());
  for (const auto& lH : lTargets)
    if (Component* lC = lH.Get(); lC && lC->IsActiveAndEnabled()) aCall(*dynamic_cast<T*>(lC));
}

void UIInput::Step() {
  // Layout comes first so that the hit tests below use this frame's rectangles.
  EventSystem::UpdateLayout();
  for (const Touch& lTouch : Input::Touches()) ProcessTouch(lTouch);
  ProcessHover();
}

void UIInput::ProcessTouch(const Touch& aTouch) {
  const int lId = aTouch.fingerId;
  // A touch that began and ended within one frame arrives as ended: it is a press and a release.
  const bool lBegins = aTouch.phase == TouchPhase::Began ||
                       (aTouch.phase == TouchPhase::Ended && pointers.find(lId) == pointers.end());
  if (lBegins) {
    PointerState& s = pointers[lId] = PointerState{};
    s.data.pointerId = lId;
    s.data.position = s.data.pressPosition = aTouch.position;
    GameObject* lHit = EventSystem::RaycastTop(aTouch.position);
    taken[lId] = lHit != nullptr;
    s.pressHit = lHit;
    s.data.pointerEnter = lHit;
    GameObject* lDown = EventSystem::GetEventHandler<IPointerDownHandler>(lHit);
    GameObject* lClick = EventSystem::GetEventHandler<IPointerClickHandler>(lHit);
    s.clickHandler = lClick;
    s.data.pointerPress = lDown ? lDown : lClick;
    s.data.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(lHit);
    Execute<IPointerDownHandler>(lDown, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
    // A touch that arrives already ended goes on to the release code, so a tap within one frame
    // gets down, up and click in one step.
    if (aTouch.phase == TouchPhase::Began) return;
  }
  auto lIt = pointers.find(lId);
  if (lIt == pointers.end()) return;
  PointerState& s = lIt->second;
  s.data.delta = aTouch.position - s.data.position;
  s.data.position = aTouch.position;
  if (aTouch.phase == TouchPhase::Moved && s.data.pointerDrag) {
    // The distance is measured from the press, not from the last frame: a touch going from x 100
    // to 104 to 109 has moved 9, though its last delta is 5. Once a drag begins, the press can no
    // longer click.
    if (!s.data.dragging && glm::length(aTouch.position - s.data.pressPosition) >= EventSystem::kDragThreshold) {
      s.data.dragging = true;
      s.eligibleForClick = false;
      Execute<IBeginDragHandler>(s.data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    }
    if (s.data.dragging) Execute<IDragHandler>(s.data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(s.data); });
  }
  if (aTouch.phase == TouchPhase::Ended || aTouch.phase == TouchPhase::Canceled) {
    GameObject* lHit = EventSystem::RaycastTop(aTouch.position);
    s.data.pointerEnter = lHit;
    Execute<IPointerUpHandler>(EventSystem::GetEventHandler<IPointerUpHandler>(s.pressHit.Get()),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    if (s.data.dragging)
      Execute<IEndDragHandler>(s.data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
    GameObject* lClick = s.clickHandler.Get();
    // Handlers are compared, not the elements hit: pressing a button's label and releasing on its
    // icon still clicks the button. A canceled touch gets its up and end-drag calls but no click.
    if (aTouch.phase == TouchPhase::Ended && s.eligibleForClick && lClick &&
        EventSystem::GetEventHandler<IPointerClickHandler>(lHit) == lClick)
      Execute<IPointerClickHandler>(lClick, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    PointerState lDone = std::move(s);
    pointers.erase(lId);
    (void)lDone;
  }
}

void UIInput::ProcessHover() {
  const Vector2 lMouse = Vector2(Input::MousePosition());
  // With the mouse still and button 0 unchanged the hit test is skipped, so an element that
  // appears under a resting mouse is noticed at the next move or press.
  if (lMouse == lastMouse && !Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0)) return;
  lastMouse = lMouse;
  GameObject* lHit = EventSystem::RaycastTop(lMouse);
  GameObject* lOld = hovered.Get();
  if (lHit == lOld) return;
  PointerEventData lData;
  lData.position = lMouse;
  lData.pointerEnter = lHit;
  GameObject* lOldHandler = EventSystem::GetEventHandler<IPointerExitHandler>(lOld);
  GameObject* lNewHandler = EventSystem::GetEventHandler<IPointerEnterHandler>(lHit);
  hovered = lHit;
  // Moving between two children of one element that handles both enter and exit finds the same
  // handler twice, so neither call is made.
  if (lOldHandler != lNewHandler) {
    Execute<IPointerExitHandler>(lOldHandler, [&](IPointerExitHandler& h) { h.OnPointerExit(lData); });
    Execute<IPointerEnterHandler>(lNewHandler, [&](IPointerEnterHandler& h) { h.OnPointerEnter(lData); });
  }
}

bool TakesHits(const Graphic& aGraphic) {
  return aGraphic.raycastTarget && aGraphic.IsDrawn() && CanvasGroup::AllowsRaycast(aGraphic.GetGameObject());
}
}  // namespace

// Creating the extension adds the hook; further calls find the existing one and add no second
// hook.
void EventSystem::Install() { (void)State(); }

void EventSystem::UpdateLayout() {
  Engine& lEngine = Engine::Current();
  for (Canvas* lCanvas : lEngine.ActiveCanvases()) lCanvas->FitToScreen();
  // The list is chosen by active object only, so a disabled group has to be skipped here.
  for (LayoutGroup* lGroup : lEngine.ActiveLayoutGroups())
    if (lGroup->IsActiveAndEnabled()) lGroup->ForceLayout();
}

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& aScreenPoint) {
  struct HitEntry {
    int order;
    size_t index;
    GameObject* object;
  };
  std::vector<HitEntry> lHits;
  size_t lIndex = 0;
  for (GameObject* lObj : GameObject::AllObjects()) {
    // Counts every object, hit or not, so the index is the place in the walk; a later object
    // counts as lying in front.
    ++lIndex;
    for (Graphic* lGraphic : lObj->GetComponents<Graphic>()) {
      if (!TakesHits(*lGraphic)) continue;
      RectTransform* lRect = lGraphic->GetRectTransform();
      if (!lRect || !lRect->ContainsScreenPoint(aScreenPoint)) continue;
      Canvas* lCanvas = lGraphic->GetCanvas();
      lHits.push_back({lCanvas ? lCanvas->EffectiveSortingOrder() : 0, lIndex, lObj});
      // One hit graphic is enough, so an object appears once in the result.
      break;
    }
  }
  // Front to back: higher sorting order first, then later index. Hits (order 0, index 5), (0, 9)
  // and (10, 2) come out as (10, 2), (0, 9), (0, 5).
  std::stable_sort(lHits.begin(), lHits.end(), [](const HitEntry& a, const HitEntry& b) {
    return a.order != b.order ? a.order > b.order : a.index > b.index;
  });
  std::vector<GameObject*> lOut;
  for (const auto& h : lHits) lOut.push_back(h.object);
  return lOut;
}

GameObject* EventSystem::RaycastTop(const Vector2& aScreenPoint) {
  auto lAll = RaycastAll(aScreenPoint);
  return lAll.empty() ? nullptr : lAll.front();
}

bool EventSystem::IsPointerOverGameObject(int aPointerId) {
  // A negative id means the mouse. This tests the current position, while IsPointerTaken recalls
  // where the press began.
  if (aPointerId < 0) return RaycastTop(Vector2(Input::MousePosition())) != nullptr;
  for (const Touch& lTouch : Input::Touches())
    if (lTouch.fingerId == aPointerId) return RaycastTop(lTouch.position) != nullptr;
  return false;
}

bool EventSystem::IsPointerTaken(int aPointerId) {
  auto& lTaken = State().taken;
  auto lIt = lTaken.find(aPointerId);
  return lIt != lTaken.end() && lIt->second;
}

GameObject* EventSystem::PressedObject(int aPointerId) {
  auto& lPointers = State().pointers;
  auto lIt = lPointers.find(aPointerId);
  // Null once the finger is released, as the release erases its state.
  return lIt == lPointers.end() ? nullptr : lIt->second.data.pointerPress.Get();
}

Event<PointerEventData&>& EventTrigger::On(EventTriggerType aType) {
  for (Entry& e : triggers)
    if (e.eventID == aType) return e.callback;
  triggers.push_back({aType, {}});
  return triggers.back().callback;
}

void EventTrigger::Fire(EventTriggerType aType, PointerEventData& aData) {
  // By index over the entries there now: a listener may add entries.
  const size_t lCount = triggers.size();
  // The count taken beforehand leaves entries added by a listener for the next Fire; the second
  // test covers a list that has shrunk.
  for (size_t i = 0; i < lCount && i < triggers.size(); ++i)
    if (triggers[i].eventID == aType) triggers[i].callback.Invoke(aData);
}
