// The overlay operations of the park tutorial controller: prompt, darkeners, glow, highlights and
// arrows, the canvas's fade and order, the HUD lock, the target menu and the camera.
#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "framework/tutorial/HighlightMaskController.h"
#include "framework/tutorial/TutorialData.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraOperations.h"
#include "park/tutorial/ParkTutorialController.h"

namespace {
const Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr const char* kArrowLabel = "ArrowLabel";

void LogMissing(const std::string& aName) { Log::Info("Could not find object called: " + aName); }

// The arrow's caption in the terminal: where it points (a button by the name "press" takes, a text
// by its caption: "LivesCaption" reads "Lives").
void LabelArrow(GameObject& aArrow, std::string aTarget) {
  // "Caption" has 7 letters, so the 12 letters of "LivesCaption" are cut to 5. The size test
  // leaves a target named just "Caption" whole, as the label would otherwise be empty.
  if (aTarget.size() > 7 && aTarget.ends_with("Caption")) aTarget.resize(aTarget.size() - 7);
  // Looks at direct children only; an arrow template without a child of that name simply gets no
  // caption.
  for (const Handle<Transform>& lChild : aArrow.GetTransform().Children())
    if (Transform* lLive = lChild.Get(); lLive && lLive->GetGameObject().GetName() == kArrowLabel)
      if (Text* lText = lLive->GetGameObject().GetComponent<Text>()) lText->SetText("--> " + aTarget);
}
}  // namespace

// Accepts plain object names. An empty name, or one with a slash, counts as not found without a
// search, so callers handle it like a missing object.
GameObject* ParkTutorialController::FindNamed(const std::string& aName) {
  if (aName.empty() || aName.find('/') != std::string::npos) return nullptr;
  return GameObject::Find(aName);
}

void ParkTutorialController::SetImage(const Handle<Image>& aImage, bool aOn) {
  if (Image* lImage = aImage.Get()) lImage->SetEnabled(aOn);
}

// Gets the overlay ready but invisible: the canvas is on at alpha 0 until a fade-in. Run it before
// the script changes the prompt's size, because the size read here is the one
// ResetPromptWidthToDefault restores.
void ParkTutorialController::InitializeTutorial() {
  if (Canvas* lCanvas = thisCanvas.Get()) {
    if (CanvasGroup* lGroup = lCanvas->GetComponent<CanvasGroup>()) lGroup->alpha = 0;
    // WindowOff switches this canvas off at the end of a fade-out, so it has to be switched on
    // again for the next tutorial.
    lCanvas->SetEnabled(true);
  }
  SetImage(darkenerImage, true);
  if (Text* lPrompt = promptTxtMesh.Get()) {
    // Undoes an earlier DisablePrompt, which turns off the text component and leaves its object
    // active.
    lPrompt->SetEnabled(true);
    if (RectTransform* lRect = lPrompt->GetComponent<RectTransform>()) defaultTextSizeDelta = lRect->SizeDelta();
  }
  // The default order comes from the canvas of the tutorial data's window, not from the overlay
  // canvas that SetCanvasSortingOrder changes.
  if (TutorialData* lWindow = data.Get())
    if (Canvas* lWindowCanvas = lWindow->MyCanvas()) defaultCanvasSortingOrder = lWindowCanvas->SortingOrder();
  Log::Info("Park tutorial initialized");
}

void ParkTutorialController::DisablePrompt() {
  if (Text* lPrompt = promptTxtMesh.Get()) lPrompt->SetEnabled(false);
}

void ParkTutorialController::SetPromptText(const std::string& aText) {
  if (Text* lPrompt = promptTxtMesh.Get()) lPrompt->SetText(aText);
}

void ParkTutorialController::SetPromptPosition(float aX, float aY) {
  if (Text* lPrompt = promptTxtMesh.Get())
    if (RectTransform* lRect = lPrompt->GetComponent<RectTransform>()) lRect->SetAnchoredPosition({aX, aY});
}

// Replaces x and keeps y: a prompt of 400 by 120 set to width 300 becomes 300 by 120.
// SetPromptHeight does the reverse, so the two can run in either order.
void ParkTutorialController::SetPromptWidth(float aWidth) {
  if (Text* lPrompt = promptTxtMesh.Get())
    if (RectTransform* lRect = lPrompt->GetComponent<RectTransform>()) lRect->SetSizeDelta({aWidth, lRect->SizeDelta().y});
}

void ParkTutorialController::SetPromptHeight(float aHeight) {
  if (Text* lPrompt = promptTxtMesh.Get())
    if (RectTransform* lRect = lPrompt->GetComponent<RectTransform>()) lRect->SetSizeDelta({lRect->SizeDelta().x, aHeight});
}

// Restores both parts of the stored size, the height included.
void ParkTutorialController::ResetPromptWidthToDefault() {
  if (Text* lPrompt = promptTxtMesh.Get())
    if (RectTransform* lRect = lPrompt->GetComponent<RectTransform>()) lRect->SetSizeDelta(defaultTextSizeDelta);
}

// Into the target's parent, at its anchored position plus the offset, then back where it came from
// (under the overlay), keeping its place on screen.
void ParkTutorialController::PlaceNextTo(Transform& aMoved, const GameObject& aTarget, Vector2 aOffset) {
  // Has to be read before the first SetParent, which replaces it.
  Transform* lHome = aMoved.GetParent();
  // With false the world place is not kept; it does not matter, since the anchored position is set
  // next, now in the same parent space as the target's.
  aMoved.SetParent(aTarget.GetTransform().GetParent(), false);
  RectTransform* lMovedRect = aMoved.GetGameObject().GetComponent<RectTransform>();
  const RectTransform* lTargetRect = aTarget.GetComponent<RectTransform>();
  // A target at (100, -50) with offset (0, 80) puts the moved object at (100, 30). If either side
  // has no RectTransform, this step is skipped.
  if (lMovedRect && lTargetRect) lMovedRect->SetAnchoredPosition(lTargetRect->AnchoredPosition() + aOffset);
  // With true the place on screen survives the move home; false would read the same numbers in the
  // overlay's space and shift the object.
  aMoved.SetParent(lHome, true);
}

void ParkTutorialController::SetPromptToObject(const std::string& aName, float aOffsetX, float aOffsetY) {
  GameObject* lTarget = FindNamed(aName);
  if (!lTarget) {
    LogMissing(aName);
    return;
  }
  if (Text* lPrompt = promptTxtMesh.Get()) PlaceNextTo(lPrompt->GetTransform(), *lTarget, {aOffsetX, aOffsetY});
}

void ParkTutorialController::SetCanvasSortingOrder(int aOrder) {
  if (Canvas* lCanvas = thisCanvas.Get()) lCanvas->SetSortingOrder(aOrder);
}

// Only fires the trigger. Alpha and canvas state change when the animator's clip sends "WindowOn"
// to ParkTutorialCanvasGroupFade, or "WindowOff" for the fade-out.
void ParkTutorialController::FadeInCanvas() {
  if (Animator* lAnimator = canvasAnimator.Get()) lAnimator->SetTrigger("FadeIn");
}

void ParkTutorialController::FadeOutCanvas() {
  if (Animator* lAnimator = canvasAnimator.Get()) lAnimator->SetTrigger("FadeOut");
}

// Moves the one shared glow image, so a second call takes the glow away from the first target.
// SpawnHighlightToObject makes a new object each time instead.
void ParkTutorialController::SetHighlightToObject(const std::string& aName) {
  GameObject* lTarget = FindNamed(aName);
  if (!lTarget) {
    LogMissing(aName);
    return;
  }
  if (Image* lGlow = tutorialGlowImage.Get()) {
    lGlow->GetTransform().SetPosition(lTarget->GetTransform().Position());
    lGlow->SetEnabled(true);
  }
}

void ParkTutorialController::SpawnHighlightToObject(const std::string& aName, float aWidth, float aHeight) {
  Log::Info("ParkTutor: spawned highlight for obj: " + aName);
  GameObject* lTarget = FindNamed(aName);
  GameObject* lTemplate = highlightPrefab.Get();
  if (!lTarget || !lTemplate) {
    LogMissing(aName);
    return;
  }
  GameObject& lHighlight = GameObject::Instantiate(*lTemplate, lTarget->GetTransform().Position(), Quat::Identity);
  // A target with a RectTransform is part of the UI, so its highlight is converted into the
  // controller's space; for other targets it stays at the world position it was made at.
  if (lTarget->GetComponent<RectTransform>()) {
    Transform* lRef = refUICanvas.Get() ? &refUICanvas.Get()->GetTransform() : nullptr;
    lHighlight.GetTransform().SetParent(lRef, true);
    // The position is measured relative to the reference canvas, then scaled and flattened: local
    // (3, 4, 9) becomes (3k, 4k, 0), with k as kUiHighlightScale.
    Vector3 lLocal = lHighlight.GetTransform().LocalPosition();
    lLocal = Vector3(lLocal.x * kUiHighlightScale, lLocal.y * kUiHighlightScale, 0);
    lHighlight.GetTransform().SetParent(&GetTransform(), true);
    // Overwrites the position that the reparenting just kept, so this has to come after SetParent.
    lHighlight.GetTransform().SetLocalPosition(lLocal);
    Log::Info("Detected rect transform");
  }
  if (HighlightMaskController* lMask = lHighlight.GetComponent<HighlightMaskController>())
    lMask->setHighlightRegionDimensions(aWidth, aHeight);
  spawnedHighlights.emplace_back(&lHighlight);
}

void ParkTutorialController::SpawnCurvedArrow(float aX, float aY, bool aFacingRight, bool aFacingUp, float aAngle) {
  GameObject* lTemplate = curveArrowPrefab.Get();
  if (!lTemplate) return;
  // Prefers the overlay's content node and falls back to the overlay canvas itself.
  Transform* lParent = overlayContent.Get() ? overlayContent.Get() : (thisCanvas.Get() ? &thisCanvas.Get()->GetTransform() : nullptr);
  GameObject& lArrow = GameObject::Instantiate(*lTemplate, lParent);
  // Recorded at once, so DisableHighlights removes arrows together with highlights.
  spawnedHighlights.emplace_back(&lArrow);
  if (RectTransform* lRect = lArrow.GetComponent<RectTransform>()) lRect->SetAnchoredPosition({aX, aY});
  Vector3 lScale = lArrow.GetTransform().LocalScale();
  // The template is taken as facing right and down, and a negative scale mirrors it: scale (1, 1,
  // 1) facing left and up becomes (-1, -1, 1). Negating the current value keeps the template's own
  // size.
  if (!aFacingRight) lScale.x = -lScale.x;
  if (aFacingUp) lScale.y = -lScale.y;
  lArrow.GetTransform().SetLocalScale(lScale);
  if (aAngle != 0) lArrow.GetTransform().Rotate({0, 0, aAngle});
}

void ParkTutorialController::SpawnCurvedArrowToObject(const std::string& aName, float aOffsetX, float aOffsetY,
                                                      bool aFacingRight, bool aForcingWorldSpace, float aAngle) {
  GameObject* lTemplate = curveArrowPrefab.Get();
  if (!lTemplate) return;
  Transform* lParent = overlayContent.Get() ? overlayContent.Get() : (thisCanvas.Get() ? &thisCanvas.Get()->GetTransform() : nullptr);
  GameObject& lArrow = GameObject::Instantiate(*lTemplate, lParent);
  spawnedHighlights.emplace_back(&lArrow);
  // A missing target is logged, but the arrow stays where its template puts it, without a caption,
  // and is still mirrored and turned below.
  if (GameObject* lTarget = FindNamed(aName)) {
    if (aForcingWorldSpace) {
      if (Camera* lCamera = Camera::Main()) {
        // The target's world position is turned into screen coordinates and used as the arrow's
        // local position; the offsets play no part in this branch.
        const Vector3 lScreen = lCamera->WorldToScreenPoint(lTarget->GetTransform().Position());
        lArrow.GetTransform().SetLocalPosition({lScreen.x, lScreen.y, 0});
      }
    } else {
      PlaceNextTo(lArrow.GetTransform(), *lTarget, {aOffsetX, aOffsetY});
    }
    LabelArrow(lArrow, aName);
  } else {
    LogMissing(aName);
  }
  Vector3 lScale = lArrow.GetTransform().LocalScale();
  if (!aFacingRight) lScale.x = -lScale.x;
  lArrow.GetTransform().SetLocalScale(lScale);
  if (aAngle != 0) lArrow.GetTransform().Rotate({0, 0, aAngle});
}

// Handles whose objects are already gone are skipped. The list is emptied at once although the
// objects live on for kDespawnDelay, so highlights spawned in the meantime belong to the next
// clean-up. The glow is reused and therefore only switched off.
void ParkTutorialController::DisableHighlights() {
  for (const Handle<GameObject>& lHighlight : spawnedHighlights)
    if (GameObject* lObject = lHighlight.Get()) DestroyLater(lObject, kDespawnDelay);
  spawnedHighlights.clear();
  SetImage(tutorialGlowImage, false);
}

namespace {
// The park's HUD, whose buttons the lock takes; null without one (then every button is the lock's).
const Transform* HudRoot() {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lHud = nullptr;
  if (!lMenus || !lMenus->TryGetShowable(ParkTutorialController::kHudMenu, lHud) || !lHud) return nullptr;
  return &lHud->GetTransform();
}

// The walk starts at the child itself, so the root counts as being under itself.
bool IsUnder(const Transform& aChild, const Transform* aRoot) {
  if (!aRoot) return true;
  for (const Transform* lAt = &aChild; lAt; lAt = lAt->GetParent())
    if (lAt == aRoot) return true;
  return false;
}
}  // namespace

// Set buttonNameToAllow first, since it is read both in the loop and by WatchAllowedButton.
void ParkTutorialController::DisableActiveButtons() {
  const Transform* lHud = HudRoot();
  for (Button* lButton : GameObject::FindObjectsOfType<Button>()) {
    const GameObject& lObject = lButton->GetGameObject();
    // Buttons that are already not interactable stay off the list; otherwise
    // RestartDisabledButtons would enable a button that something else had locked. It also keeps a
    // second call from listing the same button twice.
    if (!lObject.ActiveInHierarchy() || !lButton->IsEnabled() || !lButton->IsInteractable()) continue;
    if (lButton->onClick.SceneListenerCount() == 0) continue;  // wired at run time only: left alone
    if (!IsUnder(lObject.GetTransform(), lHud)) continue;     // a menu's, a prompt's: the player's
    if (lObject.GetName() == buttonNameToAllow) continue;
    lButton->SetInteractable(false);
    lButton->disabledColor = kDisabledGrey;
    listOfDisabledButtons.emplace_back(lButton);
  }
  WatchAllowedButton();
}

// Touches only buttons this controller locked, and skips those destroyed since.
void ParkTutorialController::RestartDisabledButtons() {
  for (const Handle<Button>& lHandle : listOfDisabledButtons)
    if (Button* lButton = lHandle.Get()) lButton->SetInteractable(true);
  listOfDisabledButtons.clear();
  UnwatchAllowedButton();
}

// The allowed button's press tells the page that the player did what it points at.
void ParkTutorialController::WatchAllowedButton() {
  // Drops the former listener first, so at most one button is watched. If the allowed name is
  // empty or has no Button, nothing is watched afterwards.
  UnwatchAllowedButton();
  GameObject* lObject = FindNamed(buttonNameToAllow);
  Button* lButton = lObject ? lObject->GetComponent<Button>() : nullptr;
  if (!lButton) return;
  // The listener captures a handle and not this, so a press after the controller is gone does
  // nothing.
  Handle<ParkTutorialController> lSelf(this);
  mAllowedButton = lButton;
  mAllowedListener = lButton->onClick.AddListener(
      [lSelf] {
        if (ParkTutorialController* lLive = lSelf.Get()) {
          // Set before the message goes out, so whatever handles kContinue already finds it true.
          lLive->mContinuePending = true;
          lLive->SendToLesson(kContinue);
        }
      },
      Handle<Object>(this));
}

void ParkTutorialController::UnwatchAllowedButton() {
  // A listener id of 0 means none. If the button was destroyed there is nothing to remove, but the
  // fields are still reset.
  if (Button* lButton = mAllowedButton.Get(); lButton && mAllowedListener) lButton->onClick.RemoveListener(mAllowedListener);
  mAllowedButton = {};
  mAllowedListener = 0;
  mContinuePending = false;
}

void ParkTutorialController::SetTargetMenuKey(const std::string& aMenuKey) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->setTargetMenuKey(aMenuKey);
  // Marks the target menu key as held by the tutorial until DisableTargetMenuKey clears the mark;
  // mHoldsCamera does the same for the camera lock.
  mHoldsMenuKey = true;
}

void ParkTutorialController::DisableTargetMenuKey() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->disableTargetMenuKey();
  mHoldsMenuKey = false;
}

void ParkTutorialController::EnableCameraLock() {
  if (CameraOperations* lCamera = CamOps()) lCamera->enableTutorialCameraLock();
  mHoldsCamera = true;
}

void ParkTutorialController::DisableCameraLock() {
  if (CameraOperations* lCamera = CamOps()) lCamera->disableTutorialCameraLock();
  mHoldsCamera = false;
}

// Only notes the request; FollowSearch carries it out. A new call replaces the name still being
// searched for.
void ParkTutorialController::InitiateCameraMoveToObject(const std::string& aName) {
  targetName = aName;
  isSearchingForFollowObject = true;
  if (!camAimScript.Get()) {
    Log::Info("Camera script was null, searching for it now");
    CamAim();
  }
}

// Meant to be called repeatedly: while the target does not exist the flag stays set and the next
// call tries again. The search ends when the target is found, whether or not there is a camera to
// follow it.
void ParkTutorialController::FollowSearch() {
  if (!isSearchingForFollowObject) return;
  GameObject* lTarget = FindNamed(targetName);
  if (!lTarget) return;
  targetFollowObject = lTarget;
  if (!camAimScript.Get()) {
    Log::Info("Camera script was null on move, searching for it again");
    // CamAim has to fill camAimScript whenever it returns non-null, because the handle is
    // dereferenced right after this block.
    if (!CamAim()) {
      // The warning is given once per controller, even if later steps ask for the camera again.
      if (!mNoCameraAimLogged) Log::Warning("Park tutorial: no camera aim in the park; the camera follows nothing");
      mNoCameraAimLogged = true;
      isSearchingForFollowObject = false;
      return;
    }
  }
  CameraAim& lCamera = *camAimScript.Get();
  // mLessonFollow changes only when the follow target is set here; a camera already on this target
  // leaves it as it was.
  if (lCamera.FollowTarget() != &lTarget->GetTransform()) {
    lCamera.SetFollowTarget(&lTarget->GetTransform());
    mLessonFollow = &lTarget->GetTransform();
  }
  isSearchingForFollowObject = false;
}
