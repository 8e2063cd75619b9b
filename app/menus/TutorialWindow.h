#pragma once
// The tutorial's dialogue window, which the level's tutorial and the park's both open: the window
// ("Menus/Tutorial/TutorialNewB", and "Menus/Tutorial/TutorialNewBAlt" for tall screens) with its
// speaker portrait, body text, continue button and screen darkening, translated from "Tutorial.xml",
// and the tile highlight and arrow templates the window carries.
namespace TutorialWindow {
inline constexpr const char* kTextFile = "Tutorial.xml";
inline constexpr const char* kWindowTemplate = "Menus/Tutorial/TutorialNewB";
inline constexpr const char* kTallWindowTemplate = "Menus/Tutorial/TutorialNewBAlt";
inline constexpr const char* kHighlightTemplate = "Menus/Tutorial/TutorialHighlight";
inline constexpr const char* kArrowTemplate = "Menus/Tutorial/TutorialArrow";

// Registers the window, highlight and arrow templates (once).
void RegisterTutorialWindowTemplates();
}  // namespace TutorialWindow
