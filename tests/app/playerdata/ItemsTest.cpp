/*
 * Purchases go through ItemManager by a catalogue id and an item id. A success takes the coins,
 * records the item in the inventory and activates it, which for a life cap item raises the maximum
 * number of lives. A refusal returns a status with its message and leaves the coins alone. Loading
 * a save activates the owned items again, so the tests also restart the game and read inventory
 * texts directly.
 */
#include "app/playerdata/ItemManager.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

using Status = ItemPurchaseResult::PurchaseStatus;

class Items : public PlayerDataTest {
 protected:
  // Loading comes first, so that purchases work on a loaded inventory, purse and lives counter.
  void SetUp() override {
    PlayerDataTest::SetUp();
    Data().LoadLocalSave();
  }
  ItemManager& Manager() { return *ItemManager::Instance(); }
};

TEST_F(Items, BuyingChargesCoinsRecordsTheItemAndRaisesTheCap) {
  AddAnalytics();
  Data().coins.SetValue(5000);  // exactly the price
  const ItemPurchaseResult lResult = Manager().PurchaseItem("life_cap_items", "life_cap_upgrade_1");
  EXPECT_EQ(lResult.Status(), Status::SUCCESS);
  EXPECT_EQ(lResult.StatusMessage(), "Purchase Successful");
  EXPECT_EQ(Data().coins.Value(), 0);
  EXPECT_TRUE(Data().InventoryData()->Contains("life_cap_items", "life_cap_upgrade_1"));
  // The upgrade lifts the maximum from 5 to 6, and the purchase fills the new place as well.
  EXPECT_EQ(Data().lives.Max(), 6);
  EXPECT_EQ(Data().lives.Value(), 6);  // filled to the new maximum
  ASSERT_EQ(EventsNamed("item_purchased").size(), 1u);
  EXPECT_EQ(EventsNamed("item_purchased")[0].eventParams[0].paramString, "life_cap_upgrade_1");
  EXPECT_EQ(EventsNamed("coins_spent").size(), 1u);
  EXPECT_TRUE(Data().IsDirty());
}

TEST_F(Items, RefusedPurchasesChargeNothing) {
  // Plenty of coins, so the refusals below cannot come from the price. The first purchase succeeds
  // just to make the item owned.
  Data().coins.SetValue(100000);
  ASSERT_EQ(Manager().PurchaseItem("misc_items", "coin_collector").Status(), Status::SUCCESS);
  const int lCoins = Data().coins.Value();
  // The three purchases run while this array is built, so the coin check after the loop covers
  // them together.
  const std::pair<ItemPurchaseResult, const char*> lCases[] = {
      {Manager().PurchaseItem("misc_items", "coin_collector"), "Item already owned"},
      {Manager().PurchaseItem("misc_items", "golden_tap"), "Item does not exist"},
      {Manager().PurchaseItem("hats", "coin_collector"), "Catalogue does not exist"},
  };
  for (const auto& [lResult, lMessage] : lCases) EXPECT_EQ(lResult.StatusMessage(), lMessage);
  EXPECT_EQ(Data().coins.Value(), lCoins);
  Data().coins.SetValue(19999);
  EXPECT_EQ(Manager().PurchaseItem("life_cap_items", "life_cap_upgrade_3").Status(), Status::NOT_ENOUGH_MONEY);
  EXPECT_EQ(Data().coins.Value(), 19999);
  // A status outside the known values still gets a text, not an error.
  EXPECT_EQ(ItemPurchaseResult(static_cast<Status>(7)).StatusMessage(), "N/A");
}

TEST_F(Items, PricesAndLookups) {
  EXPECT_EQ(Manager().GetItemValue("life_cap_items", "life_cap_upgrade_2"), 10000);
  // An unknown item and an unknown catalogue both cost 0, so a price of 0 does not prove that an
  // item exists. Use Contains for that.
  EXPECT_EQ(Manager().GetItemValue("life_cap_items", "nothing"), 0);
  EXPECT_EQ(Manager().GetItemValue("nothing", "life_cap_upgrade_2"), 0);
  EXPECT_TRUE(Manager().Contains("misc_items"));
  // With two ids both must fit: a real item under the wrong catalogue is not found.
  EXPECT_FALSE(Manager().Contains("nothing", "coin_collector"));
}

TEST_F(Items, OwnedItemsComeBackAfterARestartBeforeTheLivesLoad) {
  Data().coins.SetValue(5000);
  ASSERT_EQ(Manager().PurchaseItem("life_cap_items", "life_cap_upgrade_1").Status(), Status::SUCCESS);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Restart();
  // The order inside the load matters. The inventory must raise the maximum to 6 before the lives
  // are read, or the saved count of 6 would meet a maximum of 5.
  Data().LoadLocalSave();
  EXPECT_EQ(Data().lives.Max(), 6);
  EXPECT_EQ(Data().lives.Value(), 6);  // the saved sixth life fits the raised cap
  // Parsing and dumping the text again takes differences in spacing out of the comparison.
  EXPECT_EQ(Json::Parse(Data().InventoryData()->ToJson()).value().dump(),
            R"({"data":[{"id":"life_cap_items","data":["life_cap_upgrade_1"]}]})");
  // Loading again applies nothing twice.
  Data().LoadLocalSave();
  EXPECT_EQ(Data().lives.Max(), 6);
}

TEST_F(Items, AnUnknownItemInTheInventoryIsKeptAndDoesNothing) {
  // An id that no catalogue knows, as a save may hold for an item since removed. Activation passes
  // over it and writing keeps it, so it is not lost from the save.
  auto lInventory = ItemInventoryData::FromJson(R"({"data":[{"id":"life_cap_items","data":["old_item"]}]})");
  ASSERT_TRUE(lInventory);
  lInventory->ActivateAllItems();
  EXPECT_EQ(Data().lives.Max(), 5);
  EXPECT_EQ(lInventory->ToJson(), R"({"data":[{"id":"life_cap_items","data":["old_item"]}]})");
}

TEST_F(Items, InventoryTexts) {
  EXPECT_EQ(ItemInventoryData().ToJson(), R"({"data":[]})");
  std::string lError;
  // A catalogue listed twice: the first counts, the second is one line and left out.
  SavedRecord::Notes lNotes;
  auto lTwice = ItemInventoryData::FromJson(R"({"data":[{"id":"a","data":["x"]},{"id":"a","data":[]}]})", &lError, &lNotes);
  ASSERT_TRUE(lTwice) << lError;
  EXPECT_TRUE(lTwice->Contains("a", "x"));
  EXPECT_EQ(lNotes, (SavedRecord::Notes{R"(data[1] ("a"), member "id": repeats an earlier entry; the entry is left out)"}));
  // Unlike a repeated catalogue, which costs one entry, a "data" member of the wrong type refuses
  // the whole text.
  EXPECT_FALSE(ItemInventoryData::FromJson(R"({"data":"none"})"));
  ItemInventoryData lInventory;
  // Adding an item creates its catalogue when needed. Catalogues are written in the order they
  // were first added, "b" before "a", and adding the same item again returns false and changes
  // nothing.
  EXPECT_TRUE(lInventory.TryAddItem("b", "x"));
  EXPECT_TRUE(lInventory.TryAddItem("a", "y"));
  EXPECT_FALSE(lInventory.TryAddItem("b", "x"));
  EXPECT_EQ(lInventory.ToJson(), R"({"data":[{"id":"b","data":["x"]},{"id":"a","data":["y"]}]})");
}

TEST_F(Items, MiscItemRaisesItsEventOnce) {
  int lRaised = 0;
  Manager().Misc().Find("coin_collector")->OnItemPurchased().AddListener([&] { ++lRaised; });
  Data().coins.SetValue(20000);
  Manager().PurchaseItem("misc_items", "coin_collector");
  // The purchase has activated the item already. Activating it by hand as well must not raise the
  // event a second time.
  Manager().ActivateItem("misc_items", "coin_collector");
  EXPECT_EQ(lRaised, 1);
  EXPECT_TRUE(Log().Contains("Activated item: coin_collector"));
}

}  // namespace
