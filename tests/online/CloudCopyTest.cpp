// The player data's cloud copy through the backend manager: nothing leaves while offline, and the next
// save once logged in carries the whole save, private, with the level public.
#include <gtest/gtest.h>

#include "app/PlayerDataFixture.h"
#include "backend/store/Store.h"
#include "online/PlayFabManager.h"

namespace {

class CloudCopy : public PlayerDataTest {
 protected:
  std::vector<std::vector<std::string>> Records() {
    auto lStore = backend::Store::Open("sqlite:" + (World().DataDir() / "backend.sqlite").string());
    std::vector<std::vector<std::string>> lRows;
    lStore->Transaction([&](backend::Connection& aDb) {
      const backend::SqlResult lResult = aDb.Query("SELECT data_key, permission FROM user_data ORDER BY data_key");
      for (size_t r = 0; r < lResult.rows.size(); ++r) lRows.push_back({lResult.Text(r, 0), lResult.Text(r, 1)});
    });
    return lRows;
  }
};

TEST_F(CloudCopy, ASaveMadeOfflineReachesTheBackendWithTheNextSaveOnline) {
  PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  Data().LoadLocalSave();
  Step();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());  // offline: the file only
  Step(2);
  bool lIn = false;
  lManager.LoginWithAndroidDeviceID(std::nullopt, [&](const nlohmann::json&) { lIn = true; });
  ASSERT_TRUE(StepUntil(5, [&] { return lIn; }));
  EXPECT_TRUE(Records().empty()) << "nothing was sent before the login";

  Data().Coins().AddValue(25, false);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Step(3);
  EXPECT_EQ(Records(), (std::vector<std::vector<std::string>>{{"Level", "Public"}, {"Save", "Private"}}));
  EXPECT_TRUE(Log().Contains("Cloud save successful."));
}

}  // namespace
