#pragma once
// The elite boosters' part of the level scene: their templates (eagle, freefall, the broom and its
// shuffle kind), the bar of three buttons on the play screen, and the booster-purchase popup.
class GameObject;
class Match3Base;
class Match3PublicInterface;
class Transform;

// Registers the elite booster templates and the "BoosterPurchase" popup of the "Match3" scene. Safe to
// repeat.
void RegisterEliteBoosterTemplates();
// Builds the bar with its controller on aLevelObject and hands it to the level controller and the facade.
void BuildEliteBoosterBar(GameObject& aLevelObject, Match3Base& aBase, Match3PublicInterface& aFacade, Transform& aUiParent);
