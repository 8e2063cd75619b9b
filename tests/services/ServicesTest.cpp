// The vendor stand-ins: expansion files, the permission service, customer support and web addresses.
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "services/AndroidPermissions.h"
#include "services/CustomerSupport.h"
#include "services/ExpansionFiles.h"
#include "services/WebBrowser.h"
#include "support/TestWorld.h"

using ::testing::ElementsAre;

namespace {
class Services : public EngineFixture {
 protected:
  // The base fixture is set up first, then the three services are reset, because they are reached
  // through static calls and have no object that ends with a test. Without the resets an installed
  // support client or an opened address could carry over into the next test.
  void SetUp() override {
    EngineFixture::SetUp();
    ExpansionFiles::Reset();
    WebBrowser::Reset();
    CustomerSupport::Reset();
  }
};

TEST_F(Services, TheMainExpansionFileIsTheContentFolderUnlessASettingSaysOtherwise) {
  EXPECT_EQ(ExpansionFiles::GetMainOBBPath().value_or(""), Application::ContentPath().string());
  // The setting takes effect on the next call, without a reset in between.
  StoredSettings::SetInt(ExpansionFiles::kMissingSetting, 1);
  EXPECT_FALSE(ExpansionFiles::GetMainOBBPath());
  ExpansionFiles::FetchOBB();
  EXPECT_TRUE(ExpansionFiles::GetMainOBBPath()) << "the download brings it";
  // No folder outranks the download: the main file was there a line earlier, and now both paths
  // are empty.
  StoredSettings::SetInt(ExpansionFiles::kNoFolderSetting, 1);
  EXPECT_FALSE(ExpansionFiles::GetExpansionFilePath());
  EXPECT_FALSE(ExpansionFiles::GetMainOBBPath());
}

TEST_F(Services, TheStoragePermissionIsGrantedUnlessRefusedBySetting) {
  EXPECT_TRUE(AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::kWriteExternalStorage));
  StoredSettings::SetInt(AndroidPermissions::kRefuseSetting, 1);
  EXPECT_FALSE(AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::kWriteExternalStorage));
}

TEST_F(Services, TheFaqOpensTheSupportDomainOnlyOnceInstalled) {
  // This call may leave nothing but a log line. ElementsAre below expects exactly one opened
  // address, so a page opened here would fail the test.
  CustomerSupport::ShowFAQs();
  EXPECT_TRUE(Log().Contains("CustomerSupport.ShowFAQs: not installed"));
  CustomerSupport::Install("key", "support.joyridge-game.com", "app");
  CustomerSupport::ShowFAQs();
  EXPECT_THAT(WebBrowser::Opened(), ElementsAre("https://support.joyridge-game.com/faq"));
  EXPECT_TRUE(Log().Contains("Open URL: https://support.joyridge-game.com/faq"));
}
}  // namespace
