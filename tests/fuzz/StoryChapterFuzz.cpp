// A story chapter file (content/Story/): read as the story loads it, then checked and walked for its
// cutscenes as the story's tools do.
#include "story/StoryContent.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  auto lChapter = StoryContent::ParseChapter(Fuzz::Text(aData, aSize), "Story/Fuzz", lError);
  if (!lChapter) {
    if (lError.empty()) Fuzz::Fail("story chapter", "refused without saying why");
    return 0;
  }
  const StoryChapterList lChapters{*lChapter};
  StoryContent::Validate(lChapters);
  StoryContent::CutscenePaths(lChapters);
  return 0;
}
