// The portrait catalogue: the shipped one reads, a broken one names the place and gives nothing.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "online/PlayerPortraitManager.h"
#include "support/TestWorld.h"

namespace {

TEST(PortraitCatalogue, TheShippedFileReadsAndABrokenOneNamesThePlace) {
  TestWorld lWorld;
  const std::optional<PortraitCatalogue> lShipped = PortraitCatalogue::Read();
  ASSERT_TRUE(lShipped);
  EXPECT_EQ(lShipped->defaultId, "portrait_sam");
  EXPECT_FALSE(lShipped->portraitsList.empty());

  struct Case {
    const char* text;
    const char* error;
  };
  // The second case has a sound first entry, so the error must name index 1. The last has an empty
  // but valid list, so reading gets as far as defaultId.
  for (const Case& c : {
           Case{R"({})", "portraitsList: missing"},
           Case{R"({"portraitsList":[{"id":"a","sprite":"A"},{"id":"b"}]})", "portraitsList[1].sprite: missing"},
           Case{R"({"portraitsList":[7]})", "portraitsList[0]: is not an object"},
           Case{R"({"portraitsList":[],"defaultId":1})", "defaultId: is not a text"},
       }) {
    std::string lError;
    EXPECT_FALSE(PortraitCatalogue::FromText(c.text, lError)) << c.text;
    // The whole text is compared: the path of the faulty member, a colon and the reason. A change
    // of wording breaks this.
    EXPECT_EQ(lError, c.error) << c.text;
  }
}

}  // namespace
