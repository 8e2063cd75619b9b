#pragma once
// The level's panels for the end of play: the win panel with its ticket and reward coins, the skip
// button of the pay-out, the out-of-moves panel with its play-on offers, the retry panel, and the
// templates of the flying coins and swap lerpers; and the developer panel's template.
class BoosterController;
class GameObject;
class Match3Base;
class Match3PublicInterface;
class Transform;

namespace LevelEndPanels {
// Registers the templates. Safe to repeat.
void RegisterTemplates();
// Builds the panels under aUi (the level's UI root) and hands them to the controller.
void Build(Transform& aUi, Transform& aPlayScreen, Match3Base& aBase, Match3PublicInterface& aFacade,
           BoosterController& aBoosters);
}  // namespace LevelEndPanels
