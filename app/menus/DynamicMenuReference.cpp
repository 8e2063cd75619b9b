/*
 * Finds a menu by falling back step by step: the live instance, else a copy of the held template,
 * else a copy of the template loaded from the path. Two flags record what this reference made or
 * loaded itself, and Cleanup undoes only that, so a panel placed in the scene survives it.
 */
#include "app/menus/DynamicMenuReference.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

bool DynamicMenuReference::TryGetTemplate(BaseShowable*& aTemplate) {
  if (!templateObject.Get()) {
    if (resourcePath.empty()) {
      Log::Error("Empty resource path for menu.");
    } else {
      GameObject* lLoaded = Resources::LoadTemplate(resourcePath);
      BaseShowable* lShowable = lLoaded ? lLoaded->GetComponent<BaseShowable>() : nullptr;
      if (!lShowable) {
        Log::ErrorF("Failed to load menu resource {}", resourcePath);
      } else {
        templateObject = lShowable;
        templateFromResources = true;
      }
    }
  }
  aTemplate = templateObject.Get();
  return aTemplate != nullptr;
}

bool DynamicMenuReference::GetOrCreateInstance(BaseShowable*& aShowable) {
  if (!instance.Get()) {
    BaseShowable* lTemplate = nullptr;
    if (TryGetTemplate(lTemplate)) {
      instance = &GameObject::Instantiate(*lTemplate);
      instanceFromTemplate = true;
    }
  }
  aShowable = instance.Get();
  return aShowable != nullptr;
}

void DynamicMenuReference::Cleanup() {
  if (instanceFromTemplate) {
    if (BaseShowable* lInstance = instance.Get()) GameObject::Destroy(&lInstance->GetGameObject());
    // With the handle empty, the next GetOrCreateInstance makes a new copy.
    instance.Reset();
    instanceFromTemplate = false;
  }
  if (templateFromResources) {
    templateObject.Reset();
    templateFromResources = false;
  }
}
