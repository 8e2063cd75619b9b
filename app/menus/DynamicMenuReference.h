#pragma once
// One entry of a scene's menu table: a menu named by a live instance, a template object, or the
// resource path of a registered template; the instance is made on first use.
#include <memory>
#include <string>

#include "app/menus/BaseShowable.h"
#include "framework/SerializableDictionary.h"

struct DynamicMenuReference {
  std::string resourcePath;            // the template's resource path; used only while no template is held
  Handle<BaseShowable> templateObject;  // what the instance is copied from; may be absent
  Handle<BaseShowable> instance;       // the live menu; may be a panel placed in the scene itself
  float unloadAfterSeconds = -1;       // idle seconds before the clean-up unloads it; 0 or less: never
  bool templateFromResources = false;  // the template was loaded from resourcePath by this reference
  bool instanceFromTemplate = false;   // the instance was made from the template by this reference

  // The template held afterwards (loaded from resourcePath when none is held); false when none.
  bool TryGetTemplate(BaseShowable*& aTemplate);
  // The live instance, copied from the template into the scene when none is alive.
  bool GetOrCreateInstance(BaseShowable*& aShowable);
  // Destroys the instance this reference made and forgets the template it loaded.
  void Cleanup();
};

// Entries are shared records, so the manager and its callers change the one reference in place.
JR_CLOSED_DICTIONARY(StringToDynamicMenuReferenceDictionary, std::string, std::shared_ptr<DynamicMenuReference>);
