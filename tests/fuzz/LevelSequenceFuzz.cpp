// The level sequence (content/LevelSequence.xml): read as the match-3 screen reads it when a level is
// asked for by number, "Level_<n>" naming a level of LevelData/, for the first levels and for the
// number the first byte picks; a named level is then loaded as the board would load it.
#include <fmt/format.h>

#include "engine/Xml.h"
#include "match3/board/data/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::unique_ptr<Xml::Document> lDocument = Xml::Parse(Fuzz::Text(aData, aSize), &lError);
  if (!lDocument) {
    if (lError.empty()) Fuzz::Fail("level sequence", "refused without saying why");
    return 0;
  }
  const int lPicked = aSize > 0 ? static_cast<int>(aData[0]) - 128 : 0;
  for (int lIndex : {0, 1, 2, lPicked}) {
    const std::string lElement = fmt::format("Level_{}", lIndex);
    const Xml::Node lNode = lDocument->document_element().child(lElement.c_str());
    const std::string lName = lNode ? lNode.text().get() : "";
    if (lName.empty()) continue;
    LevelData::Load("LevelData/" + lName);
  }
  return 0;
}
