/*
 * Adds up frame time once Start has run and destroys the object at kLifetime.
 */
#include "match3/play/fx/FXCounterShockwaveScript.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void FXCounterShockwaveScript::Update() {
  if (!started) return;
  age += Time::DeltaTime();
  if (age >= kLifetime) {
    started = false;
    GameObject::Destroy(&GetGameObject());
  }
}
