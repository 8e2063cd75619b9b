#pragma once
// The story's panels in the park: the dialogue panel and the speech bubble with the dialogue
// controller, the cast with its figure templates, the task list menu ("TaskList") with its row
// template, and the task toast ("NewTaskToast") with its manager; and the park's button that opens
// the task list.
//
// Names the front end shows: the task list's rows are "TaskBox-" + the task's name with the buy button
// "Buy-" + the task's name (its label is the ticket cost); the dialogue panel's "DialogueNext" button
// is a tap; the park's "TaskListButton" opens the list.
#include <string>
#include <string_view>
#include <memory>
#include <vector>

class Character;

class GameObject;

namespace StoryPanels {
inline constexpr std::string_view kTextFile = "StoryUI.xml";
inline constexpr std::string_view kTaskListMenu = "TaskList";
inline constexpr std::string_view kTaskListTemplate = "Story/Menus/TaskList";
inline constexpr std::string_view kTaskBoxTemplate = "Story/Menus/TaskBox";
inline constexpr std::string_view kNoTasksTemplate = "Story/Menus/NoTasksPrompt";
inline constexpr std::string_view kToastMenu = "NewTaskToast";
inline constexpr std::string_view kToastTemplate = "Story/Menus/NewTaskToast";
inline constexpr std::string_view kFigureFolder = "Story/Figures/";
// The figures' animator: idle, and the "Wave" and "Sweep" the cutscenes ask for.
inline constexpr std::string_view kFigureAnimator = "Animators/Figure";

// Registers the templates and the park's menus (once).
void Register();
// Adds the task-list button to the park's display (still being built).
void AddTaskListButton(GameObject& aHud);
// Registers the park figure template of every character that names one not yet registered: a sprite
// "char_" + the lower-case refName that fades with its opacity.
void RegisterFigureTemplates(const std::vector<std::shared_ptr<Character>>& aCast);
// Makes the cast, the dialogue controller with its panel and bubble, and the toast manager of a park.
void CreateParkObjects();
}  // namespace StoryPanels
