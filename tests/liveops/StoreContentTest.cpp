// The store's content file: the shipped one reads, a broken one names the place and gives nothing.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "liveops/IAPController.h"
#include "support/TestWorld.h"

namespace {

// Loads the store's text through Resources and passes it to IAPController::ReadContent, which has
// to give both purchase ids and in-app purchases. The same reader then gets four malformed texts,
// and each must return nothing and leave exactly the expected message.
TEST(StoreContent, TheShippedFileReadsAndABrokenOneNamesThePlace) {
  TestWorld lWorld;
  std::string lError;
  const std::optional<TextAsset> lText = Resources::LoadText(IAPController::kContentPath);
  ASSERT_TRUE(lText);
  const auto lContent = IAPController::ReadContent(lText->text, lError);
  ASSERT_TRUE(lContent) << lError;
  EXPECT_FALSE(lContent->purchaseIds.empty());
  EXPECT_FALSE(lContent->inAppPurchases.empty());

  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{"[]", "is not an object"},
           Case{R"({"purchaseIds":[{"id":"a"},{"id":7}]})", "purchaseIds[1].id: a text expected, found 7"},
           Case{R"({"inAppPurchases":{}})", "inAppPurchases: a list expected, found an object"},
           Case{R"({"bankProductId":3})", "bankProductId: is not a text"},
       }) {
    // The string is shared with the earlier read and the other cases, so clearing it keeps an old
    // message from passing as this case's.
    lError.clear();
    EXPECT_FALSE(IAPController::ReadContent(c.text, lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
}

}  // namespace
