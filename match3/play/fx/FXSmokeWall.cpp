/*
 * Lays out a smoke wall with its brooms and drives one sweep as a small state machine. Initialize
 * must come before StartSmokeEffect, since it makes the brooms whose x positions decide when the
 * state moves on. Update shifts them right and compares the first and last broom with the wall's
 * edges and the sweep's end point. StopSmokeEffect returns to None from any state and keeps the
 * brooms for the next sweep.
 */
#include "match3/play/fx/FXSmokeWall.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
constexpr float kSpriteScale = 0.7f;  // the wall's sprites cover 70 % of the wall each way

void ShowSprite(const Handle<SpriteRenderer>& aSprite, bool aShown) {
  if (SpriteRenderer* lSprite = aSprite.Get()) lSprite->SetEnabled(aShown);
}
}  // namespace

void FXSmokeWall::Awake() {
  for (auto* lSprite : {&topLeftSprite, &topRightSprite, &bottomLeftSprite, &bottomRightSprite, &centerSprite})
    ShowSprite(*lSprite, false);
  sizeOfWall = {0, 0};
}

void FXSmokeWall::Initialize(float aWidth, float aHeight, int aNumberOfBrooms) {
  sizeOfWall = {aWidth, aHeight};
  const float w = aWidth;
  const float h = aHeight;
  // Centres of the four quarters and of the whole wall, measured from its top-left corner with y
  // negative downwards: a wall 8 wide and 4 high puts topLeftSprite at (2, -1) and centerSprite at
  // (4, -2).
  const std::pair<Handle<SpriteRenderer>*, Vector3> lPlaces[] = {
      {&topLeftSprite, {w / 4, -h / 4, 0}},         {&topRightSprite, {3 * w / 4, -h / 4, 0}},
      {&bottomLeftSprite, {w / 4, -3 * h / 4, 0}},  {&bottomRightSprite, {3 * w / 4, -3 * h / 4, 0}},
      {&centerSprite, {w / 2, -h / 2, 0}}};
  for (const auto& [lSprite, lPosition] : lPlaces) {
    if (SpriteRenderer* lRenderer = lSprite->Get()) {
      lRenderer->GetTransform().SetLocalPosition(lPosition);
      lRenderer->GetTransform().SetLocalScale({kSpriteScale * w, kSpriteScale * h, 0});
    }
  }
  if (ParticleSystem* lSmoke = smokeParticle.Get()) lSmoke->GetTransform().SetLocalPosition({w / 2, -h / 2, 0});
  // A repeated call replaces the brooms; without this step the old objects would stay in the
  // scene, no longer moved by Update.
  for (const Broom& lBroom : allBrooms)
    if (Transform* lTransform = lBroom.transform.Get()) GameObject::Destroy(&lTransform->GetGameObject());
  allBrooms.clear();
  const int lBrooms = std::max(aNumberOfBrooms, 1);
  for (int i = 0; i < lBrooms; ++i) {
    GameObject* lTemplate = broomPrefab.Get();
    GameObject& lObject = lTemplate ? GameObject::Instantiate(*lTemplate, &GetTransform())
                                    : GameObject::Create("Broom", &GetTransform());
    Broom lBroom;
    lBroom.transform = &lObject.GetTransform();
    lBroom.spriteRenderer = lObject.GetComponentInChildren<SpriteRenderer>();
    lBroom.particle = lObject.GetComponentInChildren<ParticleSystem>();
    ShowSprite(lBroom.spriteRenderer, false);
    allBrooms.push_back(lBroom);
  }
}

void FXSmokeWall::StartSmokeEffect() {
  // With no brooms Update returns early, so the state would stay BeforeBoard and IsPlaying true
  // until StopSmokeEffect.
  currentState = SweepingState::BeforeBoard;
  Camera* lCamera = Camera::Main();
  const Vector3 lWall = GetTransform().Position();
  const float lLeft = lCamera ? lCamera->ScreenToWorldPoint({0, 0, 0}).x : lWall.x - 1;
  // The right edge of the screen in world space. Without a camera it lies one unit beyond the
  // wall's right edge, so the sweep can still end.
  broomEndPoint = lCamera ? lCamera->ScreenToWorldPoint({static_cast<float>(Screen::Width()), 0, 0})
                          : lWall + Vector3(sizeOfWall.x + 1, 0, 0);
  const float n = static_cast<float>(allBrooms.size());
  for (size_t j = 0; j < allBrooms.size(); ++j) {
    const Broom& lBroom = allBrooms[j];
    // Broom j starts j + 1 units left of lLeft, so index 0 leads and the last index trails: with
    // lLeft at -5 they start at x -6, -7, -8.
    if (Transform* lTransform = lBroom.transform.Get())
      lTransform->SetPosition({lLeft - 1 - static_cast<float>(j),
                               -(lWall.y + sizeOfWall.y * static_cast<float>(j + 1) / (n + 1)), lWall.z});
    ShowSprite(lBroom.spriteRenderer, true);
    if (ParticleSystem* lParticle = lBroom.particle.Get()) lParticle->Play();
  }
}

void FXSmokeWall::StopSmokeEffect() {
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("Cancel");
  for (const Broom& lBroom : allBrooms) {
    if (ParticleSystem* lParticle = lBroom.particle.Get()) {
      lParticle->Clear();
      lParticle->Stop();
    }
    ShowSprite(lBroom.spriteRenderer, false);
  }
  if (ParticleSystem* lSmoke = smokeParticle.Get()) {
    lSmoke->Clear();
    lSmoke->Stop();
  }
  currentState = SweepingState::None;
}

float FXSmokeWall::BroomX(size_t aIndex) const {
  const Transform* lTransform = aIndex < allBrooms.size() ? allBrooms[aIndex].transform.Get() : nullptr;
  return lTransform ? lTransform->Position().x : 0;
}

void FXSmokeWall::Update() {
  // The empty check also protects size() - 1 below, which is unsigned and would wrap round to a
  // huge index.
  if (currentState == SweepingState::None || allBrooms.empty()) return;
  const float lStep = broomSpeed * Time::DeltaTime();
  for (const Broom& lBroom : allBrooms)
    if (Transform* lTransform = lBroom.transform.Get()) lTransform->SetPosition(lTransform->Position() + Vector3(lStep, 0, 0));
  const float lWallX = GetTransform().Position().x;
  const size_t lLast = allBrooms.size() - 1;
  // The state changes at most once per frame. A long frame that carries the brooms past several
  // edges is worked off over the following frames, so OnFullSmoke is not skipped.
  switch (currentState) {
    case SweepingState::BeforeBoard:
      if (BroomX(0) >= lWallX) {
        if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("FadeIn");
        if (ParticleSystem* lSmoke = smokeParticle.Get()) lSmoke->Play();
        currentState = SweepingState::WithinBoard;
      }
      break;
    case SweepingState::WithinBoard:
      if (BroomX(lLast) >= lWallX + sizeOfWall.x) {
        // Set before the callback, and not written again in this case, so a handler that calls
        // StopSmokeEffect leaves the state at None.
        currentState = SweepingState::AfterBoard;
        if (OnFullSmoke) OnFullSmoke();
        if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("FadeOut");
        if (ParticleSystem* lSmoke = smokeParticle.Get()) lSmoke->Stop();
      }
      break;
    case SweepingState::AfterBoard:
      if (BroomX(lLast) >= broomEndPoint.x) {
        for (const Broom& lBroom : allBrooms) {
          if (ParticleSystem* lParticle = lBroom.particle.Get()) lParticle->Stop();
          ShowSprite(lBroom.spriteRenderer, false);
        }
        currentState = SweepingState::None;
      }
      break;
    case SweepingState::None: break;
  }
}
