#pragma once
// The story as content. "Story/StoryChapters" lists the chapters in play order:
//
//   {"chapters": ["Story/Chapter1", "Story/Chapter2"]}
//
// and each chapter is one file holding its fields and its events, each event with a "type"
// ("TaskedStoryEvent" or "CutsceneStoryEvent"):
//
//   {"name": "Chapter1", "id": "...", "chapterSubtitle": "...", "coinRewards": 250,
//    "boosterRewards": [1, 1, 0, 0, 0], "eliteBoosterRewards": [0, 0, 0], "fileName": "StoryChapter1.xml",
//    "events": [{"type": "TaskedStoryEvent", "name": "...", "id": "...", "nameLocKey": "...",
//                "tasks": [{"name", "id", "nameLocKey", "introPrefabPath", "outroPrefabPath",
//                           "samIntroEndPosition": {"x", "y", "z"}, "samOutroEndPosition",
//                           "prerequisiteTaskIds": [...], "ticketCost", "subtasks": [{"id",
//                           "outroPrefabPath", "samEndPosition"}], "iconSpriteResourcePath", "taskData"}]},
//               {"type": "CutsceneStoryEvent", "name", "id", "nameLocKey", "prefabPath", "samEndPosition"}]}
//
// Members with a default in the model may be left out. A cutscene's template path ("Story/Chapter1/
// 1.1/1.1.1_Intro") is built from the sequence script at "CutsceneSeq/" plus that path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/StoryChapter.h"

namespace StoryContent {
inline constexpr std::string_view kChapterList = "Story/StoryChapters";
inline constexpr std::string_view kCutsceneScriptFolder = "CutsceneSeq/";

// The chapters of a list; nullopt with one error line naming the file, the index and the field.
std::optional<StoryChapterList> LoadChapters(std::string_view aListPath = kChapterList);
// One chapter file.
std::optional<std::shared_ptr<StoryChapter>> LoadChapter(std::string_view aPath, std::string& aError);
// The same from text; aName names it in the error.
std::optional<std::shared_ptr<StoryChapter>> ParseChapter(std::string_view aText, std::string_view aName,
                                                          std::string& aError);

// Authoring faults that loading lets through, one line each: an id that is not in the story-part id
// form, an id used twice, a prerequisite that names no task of the same event (such a task would be
// held back for ever), an array of rewards longer than the counters.
std::vector<std::string> Validate(const StoryChapterList& aChapters);
// Every cutscene path the story names (events, intros, outros, steps), each once, in story order.
std::vector<std::string> CutscenePaths(const StoryChapterList& aChapters);
// True for the text form of a GUID in lower case: 8-4-4-4-12 hexadecimal digits.
bool IsStoryPartId(std::string_view aId);
}  // namespace StoryContent
