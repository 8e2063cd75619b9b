// The screens the player spends on: the coin bank and the booster bank with their prices, and the coin
// booster popup (a booster for its coins, the store when the coins are short, and a refusal before any
// coin is taken when the booster's counter cannot hold the boosters).
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "liveops/BankMenus.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/play/eliteboosters/EliteBoosterScenes.h"

namespace {

constexpr const char* kPopup = "BoosterPurchase";
constexpr int kRainbow = 4;

class StoreScreens : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    RegisterEliteBoosterTemplates();
    LiveOpsScenes::Register();
    GameObject::Create("Localization").AddComponent<LocalizationManager>();
    Resources::RegisterTemplate("Test/Store", [](GameObject& aRoot) { MenuBuilder::Panel(aRoot, "Store.xml", 1); });
    GameObject& lMenus = GameObject::Create("Menus");
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>();
    auto& lManager = lMenus.AddComponent<MenuManager>();
    lManager.AddMenu(kPopup, PurchaseBoosterController::kTemplate);
    lManager.AddMenu(PurchaseBoosterController::kStoreMenu, "Test/Store");
    lManager.AddMenu(BankMenuController::kMenu, "Menus/Store/Bank");
    lManager.AddMenu(BoosterBankMenuController::kMenu, "Menus/Store/BoosterBank");
    lMenus.SetActive(true);
    Step(2);
  }
  PurchaseBoosterController& Open(int aIndex, bool aElite) {
    MenuManager::Instance()->ShowMenu(kPopup);
    Step();
    auto* lPopup = GameObject::FindObjectOfType<PurchaseBoosterController>();
    EXPECT_NE(lPopup, nullptr);
    lPopup->showBoosterData(aIndex, aElite);
    return *lPopup;
  }
};

TEST_F(StoreScreens, ABoosterIsBoughtForItsCoinsOnlyWhenTheCoinsAndItsCounterAllowIt) {
  struct Case {
    const char* name;
    int coins, stock;
    int coinsAfter, stockAfter;
    const char* current;  // the menu on top afterwards ("" for none)
    const char* status;
  };
  for (const Case& c : {Case{"bought", 500, 996, 0, 999, "", ""},
                        Case{"too few coins: the store", 499, 0, 499, 0, "Store", ""},
                        Case{"the counter is full: nothing taken", 500, 997, 500, 997, kPopup,
                             "You can hold at most 999 of these boosters."}}) {
    SCOPED_TRACE(c.name);
    Data().Coins().SetValue(c.coins);
    Data().boosters[kRainbow]->SetValue(c.stock);
    PurchaseBoosterController& lPopup = Open(kRainbow, false);
    EXPECT_EQ(lPopup.costText.Get()->GetText(), "500");
    EXPECT_EQ(lPopup.amountText.Get()->GetText(), "x3");
    EXPECT_EQ(lPopup.titleText.Get()->GetText(), "Rainbow");
    lPopup.purchaseBooster();
    Step();
    EXPECT_EQ(Data().Coins().Value(), c.coinsAfter);
    EXPECT_EQ(Data().boosters[kRainbow]->Value(), c.stockAfter);
    EXPECT_EQ(lPopup.statusText.Get()->GetText(), c.status);
    if (*c.current)
      EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent(c.current));
    else
      EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent(kPopup));
    while (MenuManager::Instance()->IsMenuCurrent(kPopup) || MenuManager::Instance()->IsMenuCurrent("Store")) {
      MenuManager::Instance()->CloseMenu();
      Step();
    }
  }
}

TEST_F(StoreScreens, AnEliteBoosterIsSoldFromTheEliteList) {
  Data().Coins().SetValue(1000);
  PurchaseBoosterController& lPopup = Open(2, true);
  EXPECT_EQ(lPopup.titleText.Get()->GetText(), "Broom");
  const int lBrooms = Data().eliteBoosters[2]->Value();
  lPopup.purchaseBooster();
  EXPECT_EQ(Data().eliteBoosters[2]->Value(), lBrooms + 3);
  EXPECT_EQ(Data().Coins().Value(), 100);
}

// The bank's button: "Beat more levels!" below the bank's minimum; from it, "Buy" and the price, the
// fallback cost until the store knows the bank product and the store's localized price after.
TEST_F(StoreScreens, TheBanksButtonsShowTheStoresPriceFromTheirMinimum) {
  PurchaseId lDearer;
  lDearer.id = "bank";
  lDearer.cost = 3.49f;
  lDearer.overrideDefaultId = true;
  Controller().AddOrModifyPurchaseId(lDearer);
  auto lBank = [&] {
    MenuManager::Instance()->ShowMenu(BankMenuController::kMenu);
    Step();
    auto* lMenu = GameObject::FindObjectOfType<BankMenuController>();
    EXPECT_NE(lMenu, nullptr);
    return lMenu;
  };
  struct Case {
    int bank;
    bool storeReady;
    const char* text;
    bool usable;
  };
  for (const Case& c : {Case{2999, false, "Beat more levels!", false}, Case{3000, false, "Buy $3.49", true},
                        Case{3000, true, "Buy $2.99", true}}) {
    SCOPED_TRACE(c.text);
    if (c.storeReady && !Controller().CommerceIsInitialized()) {
      ASSERT_TRUE(LogInAndOpenTheStore());
    }
    Data().currentLevelNumber = 30;
    Data().GetBank().SetValue(c.bank);
    BankMenuController* lMenu = lBank();
    EXPECT_EQ(lMenu->CoinText.Get()->GetText(), std::to_string(c.bank));
    EXPECT_EQ(lMenu->PurchaseButtonText.Get()->GetText(), c.text);
    EXPECT_EQ(lMenu->PurchaseButton.Get()->IsInteractable(), c.usable);
    MenuManager::Instance()->CloseMenu();
    Step();
  }
  // The booster bank: usable with one booster in it, at the store's price.
  Data().BoosterBankData()->SetBoosterBankActive(true);
  Data().BoosterBankData()->IncrementBoosterBank();
  MenuManager::Instance()->ShowMenu(BoosterBankMenuController::kMenu);
  Step();
  auto* lBoosters = GameObject::FindObjectOfType<BoosterBankMenuController>();
  ASSERT_NE(lBoosters, nullptr);
  EXPECT_EQ(lBoosters->jackhammerAmountText.Get()->GetText(), "x1");
  EXPECT_EQ(lBoosters->purchaseText.Get()->GetText(), "$1.99");
  EXPECT_TRUE(lBoosters->purchaseButton.Get()->IsInteractable());
  // Its hook moves the boosters and empties it, and lists what it moved.
  const int lJackhammers = Data().boosters[0]->Value();
  Controller().ConsumeItem("boosterbank", "");
  EXPECT_EQ(Data().boosters[0]->Value(), lJackhammers + 1);
  EXPECT_EQ(Data().BoosterBankData()->BoostersAmount(), 0);
  EXPECT_EQ(lBoosters->purchaseText.Get()->GetText(), "Beat more levels!");
}

}  // namespace
