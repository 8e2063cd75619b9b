#pragma once
// The building blocks the level's own screens share: the level scene's HUD and banners and the end-of-
// level panels are made of the same canvases, canvas-animator pairs and icon slots.
#include <functional>
#include <string>

#include "app/menus/MenuBuilder.h"
#include "engine/Handle.h"

class CanvasAnimatorPair;
class GameObject;
class ImageTextPair;
class MenuTranslator;
class Transform;

namespace LevelCanvasParts {
// The text file the level's screens are translated from.
inline constexpr const char* kTextFile = "Match3Level.xml";
// The distance between two icon slots of a panel.
inline constexpr float kSlotSpacing = 200;

using MenuBuilder::Call;

// A full-screen canvas of the level's own at sorting order aOrder, translated from kTextFile; aTranslator
// is set to its translator.
GameObject& LevelCanvas(const char* aName, Transform& aParent, int aOrder, MenuTranslator*& aTranslator);
// The canvas-animator pair of a panel made with LevelCanvas.
CanvasAnimatorPair& PanelPair(GameObject& aObject);
// An icon of a panel: picture, caption and count, side by side in slot aSlot (0..4, 2 in the middle).
ImageTextPair& PanelIcon(Transform& aParent, const std::string& aName, size_t aSlot, float aY);
}  // namespace LevelCanvasParts
