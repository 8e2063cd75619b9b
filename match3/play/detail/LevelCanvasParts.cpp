/*
 * Assembles the objects the level's screens are made of and hands back references to them, with
 * their parts already linked. A panel is built in order: LevelCanvas first, then PanelPair on the
 * object it returned, and PanelIcon for each slot.
 */
#include "match3/play/detail/LevelCanvasParts.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "match3/play/panels/LevelPanels.h"

namespace LevelCanvasParts {
GameObject& LevelCanvas(const char* aName, Transform& aParent, int aOrder, MenuTranslator*& aTranslator) {
  GameObject& lObject = MenuBuilder::Element(aName, aParent, {0, 0}, {1080, 1920});
  lObject.AddComponent<Canvas>().SetSortingOrder(aOrder);
  aTranslator = &lObject.AddComponent<MenuTranslator>();
  aTranslator->fileName = kTextFile;
  return lObject;
}

CanvasAnimatorPair& PanelPair(GameObject& aObject) {
  auto& lPair = aObject.AddComponent<CanvasAnimatorPair>();
  // The canvas is looked up and not added, so the object must already carry one; the animator is
  // new.
  lPair.canvas = aObject.GetComponent<Canvas>();
  lPair.animator = &aObject.AddComponent<Animator>();
  return lPair;
}

ImageTextPair& PanelIcon(Transform& aParent, const std::string& aName, size_t aSlot, float aY) {
  // Slot 2 is the middle: slot 0 lies at -400, slot 2 at 0 and slot 4 at 400. Icons 180 wide leave
  // a gap of 20 between neighbours.
  const float lX = (static_cast<float>(aSlot) - 2.0f) * kSlotSpacing;
  GameObject& lObject = MenuBuilder::Element(aName, aParent, {lX, aY}, {180, 180});
  auto& lPair = lObject.AddComponent<ImageTextPair>();
  lPair.image = &lObject.AddComponent<Image>();
  lPair.caption = &MenuBuilder::Label("Caption", lObject.GetTransform(), {0, 60}, nullptr, "");
  lPair.text = &MenuBuilder::Label("Count", lObject.GetTransform(), {0, -60}, nullptr, "");
  return lPair;
}
}  // namespace LevelCanvasParts
