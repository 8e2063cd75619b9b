#pragma once
// The match-3 tutorial's templates: the shared dialogue window with its highlight and arrow
// (app/menus/TutorialWindow.h), and one sequence template "TutorialSeq/TutorialST_<name>" for every
// tutorial script the content ships (the template runs the script of the same resource path, with the
// tutorial text table "Tutorial.xml" bound as "menuTranslator" for each of its events). Also the level
// scene's part: the tutorial controller and the animated cursor.
#include <string>
#include <vector>

#include "app/menus/TutorialWindow.h"

class GameObject;
class Match3Base;
class Transform;

namespace TutorialScenes {
inline constexpr const char* kTextFile = TutorialWindow::kTextFile;
inline constexpr const char* kHighlightTemplate = TutorialWindow::kHighlightTemplate;
inline constexpr const char* kArrowTemplate = TutorialWindow::kArrowTemplate;
inline constexpr const char* kControllerIdentifier = "Tutorial";

// Registers the templates and the tutorial's script events (once).
void RegisterTutorialTemplates();
// Every sequence name that has a template: the table's sequences whose script ships, and the
// bonus-coins sequence.
std::vector<std::string> ShippedSequences();
// Adds the tutorial controller and the cursor to the level scene being built.
void BuildLevelTutorial(GameObject& aLevelObject, Transform& aRoot, Match3Base& aBase);
}  // namespace TutorialScenes
