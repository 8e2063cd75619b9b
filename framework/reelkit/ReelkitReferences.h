#pragma once
// The library's closed object references (ReelkitInteractableObject is in ReelkitInteractable.h): each fixes the kind of object a script field names. Game
// subsystems declare their own the same way, one per game class their events name:
//
//   class ReelkitTile : public ReelkitEvent::ReelkitObject<Match3Tile> {};
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {


class ReelkitSceneObject : public ReelkitEvent::ReelkitObject<GameObject> {};
class ReelkitAudioClip : public ReelkitEvent::ReelkitObject<AudioClip> {};
class ReelkitCamera : public ReelkitEvent::ReelkitObject<Camera> {};
class ReelkitText : public ReelkitEvent::ReelkitObject<Text> {};
class ReelkitAudioSource : public ReelkitEvent::ReelkitObject<AudioSource> {};
class ReelkitSpriteRenderer : public ReelkitEvent::ReelkitObject<SpriteRenderer> {};
class ReelkitSlider : public ReelkitEvent::ReelkitObject<Slider> {};
class ReelkitUIButton : public ReelkitEvent::ReelkitObject<Button> {};
class ReelkitCanvas : public ReelkitEvent::ReelkitObject<Canvas> {};
class ReelkitAnimator : public ReelkitEvent::ReelkitObject<Animator> {};
class ReelkitBoxCollider2D : public ReelkitEvent::ReelkitObject<BoxCollider2D> {};
// An animation clip is a state of an animator controller asset (its name and length in seconds); the
// scene builder stores one as std::shared_ptr<const AnimatorController::State> aliasing its controller.
class ReelkitAnimationClip : public ReelkitEvent::ReelkitObject<AnimatorController::State> {};

}  // namespace Brassfern::Reelkit
