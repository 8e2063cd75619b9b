#pragma once
// The story's part of the park scene: the story manager with its cutscene queue on an object of its
// own ("StoryManager"), the stand-in task panel on the park's heads-up display, the "LetterBox" menu
// shown while a cutscene plays, and a template for every cutscene the story names, built from the
// sequence script at "CutsceneSeq/" plus the cutscene's path.
#include <string>
#include <string_view>

#include "story/StoryChapter.h"

class GameObject;

namespace StoryScenes {
inline constexpr std::string_view kLetterBoxTemplate = "Story/Menus/LetterBox";
// The start-of-chapter card: the chapter's number and its subtitle, over the cutscene.
inline constexpr std::string_view kChapterStartTemplate = "Story/Menus/ChapterStart";

// Called once at boot, before the scenes are built.
void Register();
// Registers a cutscene template (unless one is registered under the path): a ReelkitController
// running the script at "CutsceneSeq/" + aPath.
void RegisterCutsceneTemplate(const std::string& aPath);
// The templates of every cutscene of the story and of the prologue.
void RegisterCutsceneTemplates(const StoryChapterList& aChapters);
// Makes the story manager object of a park scene from the shipped story.
GameObject& CreateStoryManager();
}  // namespace StoryScenes

void RegisterStoryScenes();
