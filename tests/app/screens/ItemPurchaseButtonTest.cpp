// The purchase button of an item and the get-more-lives menu that sells the lives-cap upgrade.
#include "app/screens/GetMoreLivesMenuController.h"
#include "app/screens/ItemPurchaseButton.h"
#include "app/playerdata/ItemManager.h"
#include "engine/RectTransform.h"
#include "tests/app/ScreenFixture.h"

namespace {

using Status = ItemPurchaseResult::PurchaseStatus;

// Buys the lives-cap upgrade through the menu, and tries an unknown item on a button built by
// hand. The tests set the coins relative to Price, which reads the catalogue, then press the
// button and read its LastResult. They also follow what the result leads to: the coins, the lives
// cap, the menu stack and the owned state shown when the menu is opened again.
class ItemPurchaseButtonTest : public ScreenTest {
 protected:
  GetMoreLivesMenuController& OpenGetMoreLives() {
    Menus().ShowMenu("GetMoreLives");
    Step();  // its first frame shows the price
    return *Current<GetMoreLivesMenuController>();
  }
  int Price() { return ItemManager::Instance()->GetItemValue("life_cap_items", "life_cap_upgrade_1"); }
};

TEST_F(ItemPurchaseButtonTest, TheMenuShowsTheUpgradesPriceWithGroupSeparators) {
  OpenGetMoreLives();
  // Checked before the text, so a changed catalogue price is reported as such and not as a
  // formatting error.
  ASSERT_EQ(Price(), 5000);
  EXPECT_EQ(TextAt("LifeIncreaseButton/Price"), "5,000");
  EXPECT_EQ(TextAt("LifeIncreaseButton/Label"), "Raise the limit");
  EXPECT_FALSE(Current<GetMoreLivesMenuController>()->afterPurchaseContent->ActiveSelf());
}

TEST_F(ItemPurchaseButtonTest, BuyingTheUpgradeChargesRaisesTheCapClosesTheMenuAndShowsItOwned) {
  AddAnalytics();
  Data().coins.SetValue(Price());  // exactly the price
  const int lMaxLives = Data().lives.Max();
  GetMoreLivesMenuController& lMenu = OpenGetMoreLives();
  // The button is read again after the purchase has closed the menu, so closing must leave the
  // menu's object alive.
  ItemPurchaseButton* lButton = lMenu.lifeIncreasebutton.Get();
  ASSERT_NE(lButton, nullptr);
  int lPurchased = 0;
  lButton->onItemPurchased.AddListener([&] { ++lPurchased; });
  ASSERT_TRUE(Press("LifeIncreaseButton"));
  EXPECT_EQ(lButton->LastResult().Status(), Status::SUCCESS);
  EXPECT_EQ(Data().coins.Value(), 0);
  EXPECT_EQ(Data().lives.Max(), lMaxLives + 1);
  EXPECT_EQ(lPurchased, 1);
  EXPECT_EQ(Menus().Current(), nullptr);
  EXPECT_EQ(EventsNamed("item_purchased").size(), 1u);
  EXPECT_TRUE(Data().IsDirty());  // the inventory is saved

  // Opened again: the upgrade shows as owned, and a second purchase charges nothing.
  GetMoreLivesMenuController& lAgain = OpenGetMoreLives();
  EXPECT_TRUE(lAgain.IsOwned());
  EXPECT_TRUE(lAgain.afterPurchaseContent->ActiveSelf());
  // The first purchase left 0 coins. With the full price back in hand, ownership is the only
  // reason left to refuse, and the result must be ITEM_OWNED rather than NOT_ENOUGH_MONEY.
  Data().coins.SetValue(Price());
  ASSERT_TRUE(Press("LifeIncreaseButton"));
  EXPECT_EQ(lAgain.lifeIncreasebutton->LastResult().Status(), Status::ITEM_OWNED);
  EXPECT_EQ(Data().coins.Value(), Price());
  EXPECT_NE(Menus().Current(), nullptr);  // nothing else happens
}

TEST_F(ItemPurchaseButtonTest, WithoutEnoughCoinsItClosesTheMenuAndSaysTheStoreIsNotOpen) {
  // One coin short, 4999 against 5000, is refused, while the test above buys with exactly 5000 and
  // ends at 0.
  Data().coins.SetValue(Price() - 1);
  GetMoreLivesMenuController& lMenu = OpenGetMoreLives();
  ASSERT_TRUE(Press("LifeIncreaseButton"));
  EXPECT_EQ(lMenu.lifeIncreasebutton->LastResult().Status(), Status::NOT_ENOUGH_MONEY);
  EXPECT_EQ(Data().coins.Value(), Price() - 1);
  EXPECT_FALSE(lMenu.IsOwned());
  // Current gives null when the menu on top is of another type. Here that is the message popup,
  // which the next lookup finds.
  EXPECT_EQ(Current<GetMoreLivesMenuController>(), nullptr);
  // The store belongs to the purchases, which this build does not have yet: the message popup says so.
  const ErrorPopupController* lPopup = Current<ErrorPopupController>();
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->description.Get()->GetText(), "Not enough coins, and the coin shop is not open yet.");
}

TEST_F(ItemPurchaseButtonTest, AnUnknownItemShowsAPriceOfZeroAndBuysNothing) {
  GameObject& lObject = GameObject::Create("Buy");
  auto& lButton = lObject.AddComponent<ItemPurchaseButton>();
  lButton.catalogue = "life_cap_items";
  lButton.item = "no_such_item";
  // The catalogue, item and text are all set before the first frame, since that frame writes the
  // price.
  lButton.priceText = &GameObject::Create("Price", &lObject.GetTransform()).AddComponent<Text>();
  Step();
  EXPECT_EQ(lButton.priceText->GetText(), "0");
  const int lCoins = Data().coins.Value();
  // A shown price of 0 doesn't make the item free: the purchase fails with ITEM_NOT_FOUND before
  // coins or ownership change.
  lButton.PurchaseItem();
  EXPECT_EQ(lButton.LastResult().Status(), Status::ITEM_NOT_FOUND);
  EXPECT_EQ(Data().coins.Value(), lCoins);
  EXPECT_FALSE(lButton.IsOwned());
}

}  // namespace
