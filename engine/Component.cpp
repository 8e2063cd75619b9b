#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

Component::~Component() {
  if (!mRoutineIds.empty())
    if (Engine* lE = Engine::CurrentOrNull()) {
      const auto lIds = mRoutineIds;
      for (uint64_t lId : lIds) lE->Routines().Stop(lId);
    }
}

Transform& Component::GetTransform() const { return mGameObject->GetTransform(); }

const std::string& Component::GetName() const { return mGameObject->GetName(); }

void Component::SetEnabled(bool aEnabled) {
  if (mEnabled == aEnabled) return;
  mEnabled = aEnabled;
  if (!mGameObject || mGameObject->IsTemplate()) return;
  Engine& lE = Engine::Current();
  if (aEnabled)
    lE.EnableComponent(*this);
  else
    lE.DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return mEnabled && mGameObject && mGameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine aRoutine) {
  if (!aRoutine.IsValid()) return {};
  if (!mGameObject || !mGameObject->ActiveInHierarchy() || mDestroyed) {
    Log::ErrorF("Routine couldn't be started because the game object '{}' is inactive",
                mGameObject ? mGameObject->GetName() : std::string("?"));
    return {};
  }
  return RoutineHandle(Engine::Current().Routines().Start(*this, aRoutine.Release()));
}

void Component::StopRoutine(RoutineHandle aHandle) {
  if (aHandle.IsEmpty()) return;
  if (std::find(mRoutineIds.begin(), mRoutineIds.end(), aHandle.Id()) == mRoutineIds.end()) return;
  Engine::Current().Routines().Stop(aHandle.Id());
}

void Component::StopAllRoutines() {
  if (mRoutineIds.empty()) return;
  const auto lIds = mRoutineIds;
  for (uint64_t lId : lIds) Engine::Current().Routines().Stop(lId);
}
